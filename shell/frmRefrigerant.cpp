/*
 * Builds and runs the refrigerant check-list dialog. OpenForm fills the list with the distinct
 * refrigerant ids of the compressor table, ticks the ones named in the semicolon-separated
 * pre-selection, then runs the dialog modally. cmdOK_Click gathers the ticked ids into result_,
 * which OpenForm clears before the run and hands out after it. resizeEvent pins the status bar to
 * the bottom and places the frame, the buttons and the list container from
 * layoutRefrigerantDialog, working in twips. The container's Resize signal then fits the tree and
 * its single column inside the container.
 */
#include "shell/frmRefrigerant.h"

#include "controls/Container.h"
#include "controls/TwipsGeometry.h"
#include "core/DatabaseException.h"
#include "core/DialogRunner.h"
#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "shell/ListViewHelpers.h"
#include "shell/RefrigerantDialogLayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

// Sizes and positions given as plain numbers are in twips. placeWidget and Move convert them, and
// resize converts through twipsToPixels.
frmRefrigerant::frmRefrigerant(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmRefrigerant"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setSizeGripEnabled(true);

    frame_ = new Container(QStringLiteral("Frame"), this);
    frame_->setBackColor(0xFFFFFF);
    frame_->setCaptionVisible(false);
    frame_->setBorderLeftColor(0xFFFFFF);
    frame_->setBorderTopColor(0xFFFFFF);
    frame_->setBorderRightColor(0xFFFFFF);
    // Only the bottom edge is grey, so the white header reads as a band with a rule under it.
    frame_->setBorderBottomColor(0xC0C0C0);
    frame_->Move(0, 0, 4800, 975);
    auto* label1 = new QLabel(QStringLiteral("Selection refrigerants"), frame_);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont bold(QStringLiteral("Tahoma"), 8);
    bold.setBold(true);
    label1->setFont(bold);
    placeWidget(label1, {240, 180, 4200, 255});
    auto* label2 = new QLabel(QStringLiteral("Selection uno o + refrigeranti"), frame_);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(QFont(QStringLiteral("Tahoma"), 8));
    placeWidget(label2, {240, 495, 4200, 255});

    containerLV_ = new Container(QStringLiteral("ContainerLV"), this);
    containerLV_->setCaptionVisible(false);
    containerLV_->setBorderRightGap(25);
    containerLV_->setBorderBottomGap(25);
    lv_ = new QTreeWidget(containerLV_);
    lv_->setObjectName(QStringLiteral("lv"));
    lv_->setRootIsDecorated(false);
    lv_->setHeaderLabels({QStringLiteral("Name")});
    lv_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lv_->setAlternatingRowColors(true);
    QPalette stripes = lv_->palette();
    stripes.setColor(QPalette::Base, QColor(0xEA, 0xFA, 0xFF));
    stripes.setColor(QPalette::AlternateBase, Qt::white);
    lv_->setPalette(stripes);
    SetFlatColumnHeader(*lv_);
    // Connected before any resize happens, so every later Move of the container refits the tree
    // inside it.
    connect(containerLV_, &Container::Resize, this, &frmRefrigerant::ContainerLV_Resize);

    picButtons_ = new QWidget(this);
    picButtons_->setObjectName(QStringLiteral("picButtons"));
    placeWidget(picButtons_, {0, 0, 2415, 450});
    cmdOK_ = new QPushButton(QStringLiteral("O&K"), picButtons_);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    placeWidget(cmdOK_, {60, 45, 1095, 345});
    cmdExit_ = new QPushButton(QStringLiteral("&Abort"), picButtons_);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    placeWidget(cmdExit_, {1260, 45, 1095, 345});
    connect(cmdOK_, &QPushButton::clicked, this, &frmRefrigerant::cmdOK_Click);
    // Abort rejects without touching result_, so OpenForm returns nothing.
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);

    resize(twipsToPixels(4800), twipsToPixels(5400));
}

std::optional<clsParametersForm> frmRefrigerant::OpenForm(const QString& vParameters)
{
    try {
        FillRefrigerantList(vParameters);
    } catch (const DatabaseException& e) {
        MsgBox(e.description());
        return std::nullopt;
    }
    // Without this reset, a run closed by Abort or Esc would return the result of an earlier OK.
    result_.reset();
    runModal(*this);
    std::optional<clsParametersForm> result;
    // The swap hands the value out and leaves result_ empty for the next call.
    result.swap(result_);
    return result;
}

void frmRefrigerant::FillRefrigerantList(const QString& vParameters)
{
    // Each id is wrapped in brackets so that a match is a whole id. For example, ";R134A;R407C;"
    // loses its outer semicolons and becomes "[R134A];[R407C]". "[R407]" is not found in it, so
    // R407 stays unticked.
    QString preselection = vParameters.trimmed();
    if (preselection.startsWith(QLatin1Char(';')))
        preselection.remove(0, 1);
    if (preselection.endsWith(QLatin1Char(';')))
        preselection.chop(1);
    preselection = QStringLiteral("[") + preselection.replace(QLatin1Char(';'), QStringLiteral("];[")) + QStringLiteral("]");

    lv_->clear();
    // The statement holds no outside value.
    Recordset rows = oDatabase().Execute(QStringLiteral("Select Distinct fRefrigerantId from tCompressors order by  fRefrigerantId"));
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString id = rows.value(QStringLiteral("fRefrigerantId")).toString();
        auto* item = new QTreeWidgetItem(lv_, {id});
        // The id is stored in UserRole, and cmdOK_Click reads it back from there rather than from
        // the shown text.
        item->setData(0, Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool ticked = preselection.contains(QStringLiteral("[") + id + QStringLiteral("]"), Qt::CaseSensitive);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void frmRefrigerant::cmdOK_Click()
{
    // Ids are collected in list order and joined with ';', which is the same form the
    // pre-selection takes.
    QStringList keys;
    for (int i = 0; i < lv_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lv_->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            keys.append(item->data(0, Qt::UserRole).toString());
    }
    const QString joined = keys.join(QLatin1Char(';'));
    // With nothing ticked, result_ stays empty, so OK then also returns no result.
    if (!joined.trimmed().isEmpty()) {
        clsParametersForm form;
        form.setParameter(joined);
        result_ = form;
    }
    accept();
}

void frmRefrigerant::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The status bar is placed by hand along the bottom edge at its preferred height. Its twips
    // height then feeds the layout below.
    statusBar_->setGeometry(0, height() - statusBar_->sizeHint().height(), width(), statusBar_->sizeHint().height());
    RefrigerantDialogSizes sizes;
    sizes.scaleWidth = pixelsToTwips(width());
    sizes.scaleHeight = pixelsToTwips(height());
    sizes.statusBarHeight = pixelsToTwips(statusBar_->height());
    sizes.frameTop = frame_->Top();
    sizes.frameHeight = frame_->Height();
    sizes.buttonsWidth = pixelsToTwips(picButtons_->width());
    sizes.buttonsHeight = pixelsToTwips(picButtons_->height());
    const RefrigerantDialogLayout layout = layoutRefrigerantDialog(sizes);
    frame_->setWidth(layout.frameWidth);
    picButtons_->move(twipsToPixels(layout.buttonsLeft), twipsToPixels(layout.buttonsTop));
    // The list height is clamped at zero, so a window shorter than the header, buttons and status
    // bar gives an empty list area instead of a negative size.
    containerLV_->Move(layout.listLeft, layout.listTop, layout.listWidth, qMax(0.0, layout.listHeight));
}

void frmRefrigerant::ContainerLV_Resize()
{
    placeWidget(lv_, {containerLV_->InternalLeft(), containerLV_->InternalTop(), containerLV_->InternalWidth(),
                      containerLV_->InternalHeight()});
    // The column is 15 twips narrower than the tree, and never negative, so it fits without a
    // horizontal scroll bar. That bar is switched off in any case.
    lv_->setColumnWidth(0, qMax(0, twipsToPixels(pixelsToTwips(lv_->width()) - 15)));
}
