#include "ui/common/Online.h"

#include "ui/common/NetworkAccess.h"
#include "ui/common/Plugins.h"

namespace tolvex
{

NetworkAccess* networkAccess()
{
    return qobject_cast<NetworkAccess*>(loadPlugin("tolvex_network"));
}

bool isOnline()
{
    // Without its network plugin the program is as good as offline.
    NetworkAccess* network = networkAccess();
    return network && network->isOnline();
}

} // namespace tolvex
