#pragma once

#include <utility>

// A service the program provides itself and a test may replace: message boxes, modal
// dialogs, file choosers, printers. One installed instance per service type.
template <typename Service>
Service*& installedService()
{
    static Service* installed = nullptr;
    return installed;
}

// The installed service, else the program's own.
template <typename Service>
Service& installedServiceOr(Service& programOwn)
{
    Service* installed = installedService<Service>();
    return installed ? *installed : programOwn;
}

// nullptr restores the program's own; the service installed before is handed back.
template <typename Service>
Service* installService(Service* service)
{
    return std::exchange(installedService<Service>(), service);
}
