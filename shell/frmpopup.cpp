#include "shell/frmpopup.h"

#include "controls/TwipsGeometry.h"
#include "shell/RtfReader.h"
#include "shell/ScreenPlacement.h"
#include "shell/VersionText.h"

#include <QPushButton>
#include <QTextBrowser>

namespace {

QString disclaimerRtf()
{
    QString rtf;
    // Header: code page 1252, Italian as the default language, three fonts, four colours.
    rtf += QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deflang1040"
                          "{\\fonttbl{\\f0\\fnil Helv;}{\\f1\\fnil Tahoma;}{\\f2\\fnil Arial;}}"
                          "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;"
                          "\\red128\\green0\\blue128;}");
    // The version line: black text, then the maker's name in bold Tahoma, "Holm" green
    // and "vak" blue, and the program's name in the colour last set.
    rtf += QStringLiteral("\\pard\\f0\\fs20\\cf1 Version Beta @Version. of the program "
                          "\\f1\\b\\cf2 Holm\\cf3 vak Selection Program - Quendrix @Version\\b0\\par");
    // The closing paragraph.
    rtf += QStringLiteral("\\pard\\f2\\par}");
    return rtf.replace(QStringLiteral("@Version"), programVersionText());
}

} // namespace

frmpopup::frmpopup(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmpopup"));
    setWindowTitle(QStringLiteral("Disclaimer"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setFixedSize(twipsToPixels(8055), twipsToPixels(4815));

    rtf_ = new QTextBrowser(this);
    rtf_->setObjectName(QStringLiteral("rtf"));
    rtf_->setOpenExternalLinks(true);
    placeWidget(rtf_, {120, 120, 7815, 4095});
    command1_ = new QPushButton(QStringLiteral("&OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    placeWidget(command1_, {6720, 4320, 1215, 375});
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    centreOnScreen(*this);

    rtfText_ = disclaimerRtf();
    RtfReader::setRtfText(*rtf_, rtfText_);
}
