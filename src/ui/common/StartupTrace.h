#pragma once

namespace tolvex
{

// The start's phases, for tools/bench-startup.py --phases. With the logging rule
// "tolvex.startup.debug=true" each mark prints its phase and the processor time the
// process has used so far ("tolvex.startup: shown 31.42"); otherwise a mark costs
// one check.
void startupMark(const char* phase);

} // namespace tolvex
