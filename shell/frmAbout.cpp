/*
 * Builds the about box from twips geometry. It has a white header with a logo and two bold labels,
 * a tab bar above a framed pane, two Container pages, and OK. TabStrip_Click swaps the pages by
 * matching each tab's data against the pages' object names. The links page holds two Link controls
 * that open the web and mail addresses through the desktop services. The licence page holds a text
 * browser filled from the application's dictionary and refitted to its container's inner area
 * whenever the container resizes.
 */
#include "shell/frmAbout.h"

#include "controls/Container.h"
#include "controls/Link.h"
#include "controls/TwipsGeometry.h"
#include "core/DialogRunner.h"
#include "core/ModuleApplication.h"
#include "shell/BoldTahomaLabel.h"
#include "shell/RtfReader.h"
#include "shell/ScreenPlacement.h"
#include "shell/SvgPicture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTextBrowser>
#include <QUrl>

// Both addresses are parsed as URLs: the links show the mail path and the web host, while the
// clicks open the whole address.
const char* const frmAbout::webAddress = "https://www.holmvak.example/";
const char* const frmAbout::mailAddress = "mailto:info@holmvak.example";

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quendrix..."));
    setWindowFlags(fixedDialogFlags());
    setFixedSize(twipsToPixels(6975), twipsToPixels(6990));

    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setAutoFillBackground(true);
    QPalette white = picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(white);
    // The white band spans the dialog's width; the logo and both labels are its children and use
    // its coordinates.
    placeWidget(picture1, {0, 0, 6967, 1215});
    auto* picture2 = new QLabel(picture1);
    picture2->setObjectName(QStringLiteral("Picture2"));
    placeWidget(picture2, {0, 0, 1890, 1215});
    // The logo is rendered at the label's pixel size, so the label must be placed before this
    // line.
    picture2->setPixmap(QPixmap::fromImage(svgPicture(QStringLiteral("logo"), picture2->size(), devicePixelRatioF())));
    boldTahomaLabel(QStringLiteral("Label1"), QStringLiteral("Quendrix"), 18, {1920, -15, 3615, 375}, picture1);
    boldTahomaLabel(QStringLiteral("Label4"), QStringLiteral("Holmvak selection program"), 9.75, {1950, 375, 3495, 255}, picture1);

    // The tab control: the tabs, over a pane the pages are laid on.
    auto* pane = new QFrame(this);
    pane->setObjectName(QStringLiteral("TabStripPane"));
    pane->setFrameShape(QFrame::StyledPanel);
    placeWidget(pane, {45, 1620, 6855, 4755});
    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setDrawBase(false);
    placeWidget(tabStrip_, {45, 1320, 6855, 300});
    tabStrip_->addTab(QStringLiteral("General"));
    // The tab data holds a page's name, which TabStrip_Click compares without regard to case with
    // each page's object name.
    tabStrip_->setTabData(0, QStringLiteral("cntInfo"));
    tabStrip_->addTab(QStringLiteral("Info"));
    tabStrip_->setTabData(1, QStringLiteral("cntEula"));

    cntInfo_ = new Container(QStringLiteral("CntInfo"), this);
    cntInfo_->setBorderVisible(false);
    cntInfo_->setCaptionVisible(false);
    // Both pages start hidden; only TabStrip_Click shows one and gives it its place.
    cntInfo_->setVisible(false);
    link2_ = new Link(QStringLiteral("Link2"), cntInfo_);
    link2_->Move(1800, 3960, 1470, 195);
    // A mailto URL's path is the address after the scheme.
    link2_->setCaption(QUrl(QString::fromLatin1(mailAddress)).path());
    link1_ = new Link(QStringLiteral("Link1"), cntInfo_);
    link1_->Move(3480, 3960, 1155, 195);
    link1_->setCaption(QUrl(QString::fromLatin1(webAddress)).host());
    // Our addresses are longer than the design's: the web link keeps clear of the e-mail link.
    link1_->setLeft(qMax(link1_->Left(), link2_->Left() + pixelsToTwips(link2_->width()) + 120));
    connect(link1_, &Link::Click, this, &frmAbout::Link1_Click);
    connect(link2_, &Link::Click, this, &frmAbout::Link2_Click);

    cnteula_ = new Container(QStringLiteral("cnteula"), this);
    cnteula_->setBorderVisible(true);
    cnteula_->setBordersColor(0x808080);
    cnteula_->setBorderRightGap(25);
    cnteula_->setBorderBottomGap(25);
    cnteula_->setCaptionVisible(false);
    cnteula_->setVisible(false);
    rtfeula_ = new QTextBrowser(cnteula_);
    rtfeula_->setObjectName(QStringLiteral("rtfeula"));
    rtfeula_->setOpenExternalLinks(true);
    // Each resize of the licence container refits the text browser to its inner area.
    connect(cnteula_, &Container::Resize, this, &frmAbout::cnteula_Resize);

    cmdOk_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    placeWidget(cmdOk_, {5920, 6480, 975, 375});
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);

    // Esc reaches the window before any of its controls.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With window context, the shortcut fires from whichever child has focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);

    connect(tabStrip_, &QTabBar::currentChanged, this, &frmAbout::TabStrip_Click);
    centreOnScreen(*this);

    // Form_Load
    RtfReader::setRtfText(*rtfeula_, oApplication().DictionaryRead(QStringLiteral("help.rtfeula.rtf")));
    // The first addTab already made index 0 current, before currentChanged was connected. Setting
    // 0 again emits nothing, so the page is shown by the direct call that follows.
    tabStrip_->setCurrentIndex(0);
    TabStrip_Click();
}

void frmAbout::TabStrip_Click()
{
    // Looks only among the two pages; a name that matches neither gives nullptr.
    auto page = [this](const QString& name) -> QWidget* {
        for (QWidget* candidate : {static_cast<QWidget*>(cntInfo_), static_cast<QWidget*>(cnteula_)}) {
            if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        return nullptr;
    };
    // Hides every page that a tab names, so exactly one can be visible afterwards.
    for (int i = 0; i < tabStrip_->count(); ++i) {
        if (QWidget* hidden = page(tabStrip_->tabData(i).toString()))
            hidden->setVisible(false);
    }
    // A page that fails to cast to ControlBase is left hidden.
    if (auto* shown = qobject_cast<ControlBase*>(page(tabStrip_->tabData(tabStrip_->currentIndex()).toString()))) {
        // Every page gets the same twips rectangle inside the framed pane, and raise lifts it
        // above the pane.
        shown->Move(240, 1800, 6495, 4335);
        shown->setVisible(true);
        shown->raise();
    }
}

void frmAbout::cnteula_Resize()
{
    // Places the browser on the container's inner area, inside the border and its gaps.
    placeWidget(rtfeula_, {cnteula_->InternalLeft(), cnteula_->InternalTop(), cnteula_->InternalWidth(), cnteula_->InternalHeight()});
}

void frmAbout::Link1_Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(webAddress)));
}

void frmAbout::Link2_Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(mailAddress)));
}
