#pragma once

#include "core/KeyTextList.h"
#include "core/clsApplication.h"
#include "core/clsDatabase.h"
#include "core/clsPolynomial.h"
#include "core/clsSystem.h"

#include <QString>

#include <cstdint>

// Program-wide state shared by the subsystems. Object globals are created on first
// use: a read never yields a null object, and a read after release makes a new one.

clsDatabase& oDatabase();
void releaseDatabase();

// Created on first use; the creation reads the user's language.
clsApplication& oApplication();
void releaseApplication();

// The dictionary in the given language over "en-EN". A catalogue fault while loading is
// shown once and the program goes on with the texts read until then.
void loadDictionary(const QString& language);

clsPolynomial& oPolynomialTEM();
clsPolynomial& oPolynomialTCM();

bool AbortSelection();
void setAbortSelection(bool value);

std::uint8_t MenuChoice();
void setMenuChoice(std::uint8_t value);

bool isAlphaVersion();

// The windows that start-up shows; the main window's subsystem provides them.
class StartupWindows
{
public:
    virtual ~StartupWindows() = default;
    virtual void showSplash() = 0;
    virtual void showMainWindow() = 0;
};

// The single-instance lock lives here unless a caller names another file.
QString defaultInstanceLockPath();

enum class StartOutcome {
    Started,        // the main window is shown
    AlreadyRunning, // another copy runs: not a failure
    Refused,        // the catalogue cannot be opened or lacks its tables
};

// Start-up: splash, single-instance test, catalogue connection, the two R407C
// mean-temperature polynomials, main window.
StartOutcome Main(StartupWindows& windows, const QString& instanceLockPath = defaultInstanceLockPath());

// The program from start to end, run inside the caller's QApplication: start-up, the event
// loop while the main window lives, and on every way out the catalogue released while Qt's
// database layer is still there. The exit status: 0, or 1 when start-up was refused.
int runProgram(StartupWindows& windows, const QString& instanceLockPath = defaultInstanceLockPath());
