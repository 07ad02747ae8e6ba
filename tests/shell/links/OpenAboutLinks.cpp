#include "controls/Link.h"
#include "shell/ProgramApplication.h"
#include "shell/frmAbout.h"

// Clicks the about box's two links in a program started as Quendrix starts (its application
// object first), on whatever platform and display it is given.
int main(int argc, char** argv)
{
    ProgramApplication app(argc, argv);
    frmAbout about;
    emit about.Link1()->Click();
    emit about.Link2()->Click();
    return 0;
}
