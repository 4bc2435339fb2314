/*
 * Runs a window's deferred build at most once, then runs the steps queued to follow it.
 */
#include "ui/common/BuiltLater.h"

namespace tolvex
{

void BuiltLater::buildWhenShown(std::function<void()> build)
{
    m_build = std::move(build);
}

void BuiltLater::ensureBuilt() const
{
    if (!m_build)
        return;
    // m_build is moved out and reset before build() runs, so isBuilt() is already true during the
    // build. A whenBuilt step queued from inside the build therefore runs at once.
    const std::function<void()> build = std::move(m_build);
    m_build = nullptr;
    build();
    const std::vector<std::function<void()>> steps = std::move(m_afterBuild);
    m_afterBuild.clear();
    for (const std::function<void()>& step : steps)
        step();
}

void BuiltLater::whenBuilt(std::function<void()> step)
{
    if (isBuilt())
        step();
    else
        m_afterBuild.push_back(std::move(step));
}

} // namespace tolvex
