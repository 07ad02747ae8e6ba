#include "tests/support/VirtualXServer.h"

#include <gtest/gtest.h>

namespace {

// A value typed in Evap. dew, the tool band's unit list closed by a choice, by its button and by
// Escape: each time the next digit lands in Evap. dew, and F5 after the choice runs. Group by
// after the run leaves the keyboard in the results list, whose rows Down goes through.
TEST(BandListKeyboardOnX11, TheKeyboardComesBackWhereTheUserHadItWhenTheListCloses)
{
    VirtualXServer server;
    if (!server.unavailable.isEmpty())
        GTEST_SKIP() << server.unavailable.toStdString();
    expectCleanRun(server, QStringLiteral(BAND_LIST_KEYBOARD), 300000);
}

} // namespace
