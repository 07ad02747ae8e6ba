#pragma once

#include <utility>

// A service the program provides itself and a test may replace: message boxes, modal
// dialogs, file choosers, printers. The program's own is registered at start-up by the
// library that implements it (the widget services live above core); a test installs its
// own over it. One of each per service type.
template <typename Service>
Service*& installedService()
{
    static Service* installed = nullptr;
    return installed;
}

template <typename Service>
Service*& programService()
{
    static Service* programOwn = nullptr;
    return programOwn;
}

// Registers the program's own, in use whenever no other is installed.
template <typename Service>
void registerProgramService(Service& programOwn)
{
    programService<Service>() = &programOwn;
}

// The installed service, else the program's own, else the fallback.
template <typename Service>
Service& installedServiceOr(Service& fallback)
{
    if (Service* installed = installedService<Service>())
        return *installed;
    Service* programOwn = programService<Service>();
    return programOwn ? *programOwn : fallback;
}

// nullptr restores the program's own; the service installed before is handed back.
template <typename Service>
Service* installService(Service* service)
{
    return std::exchange(installedService<Service>(), service);
}
