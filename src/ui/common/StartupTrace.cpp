#include "ui/common/StartupTrace.h"

#include <QLoggingCategory>
#include <ctime>

namespace tolvex
{

namespace
{
Q_LOGGING_CATEGORY(startupPhases, "tolvex.startup", QtWarningMsg)
} // namespace

void startupMark(const char* phase)
{
    if (startupPhases().isDebugEnabled())
        qCDebug(startupPhases, "%s %.2f", phase, double(std::clock()) * 1000.0 / CLOCKS_PER_SEC);
}

} // namespace tolvex
