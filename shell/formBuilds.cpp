/*
 * Builds the builds viewer: a text browser covering the dialog's client area, loaded once from
 * builds.rtf in the program folder. The path is looked up through findPathIgnoringCase.
 * resizeEvent keeps the browser filling the dialog.
 */
#include "shell/formBuilds.h"

#include "controls/TwipsGeometry.h"
#include "core/ProgramFolder.h"
#include "shell/RtfReader.h"
#include "shell/ScreenPlacement.h"

#include <QTextBrowser>

formBuilds::formBuilds(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("formBuilds"));
    setWindowTitle(QStringLiteral("Builds file"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(twipsToPixels(9600), twipsToPixels(7200));
    centreOnScreen(*this);

    rtf_ = new QTextBrowser(this);
    rtf_->setObjectName(QStringLiteral("rtf"));
    rtf_->setOpenExternalLinks(true);
    // Set after the resize above, so the browser starts at the dialog's full size.
    rtf_->setGeometry(rect());
    RtfReader::loadFile(*rtf_, findPathIgnoringCase(programFolder() + QStringLiteral("/builds.rtf")));
}

void formBuilds::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    rtf_->setGeometry(rect());
}
