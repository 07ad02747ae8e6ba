#include "shell/MDIMain.h"

#include "controls/AdvanceText.h"
#include "controls/FocusTarget.h"
#include "controls/ctlCombo.h"
#include "controls/TwipsGeometry.h"
#include "core/KeyTextList.h"
#include "shell/BandLayout.h"
#include "shell/SelectionWindow.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QToolBar>

void MDIMain::picBand1_Resize()
{
    Band1Sizes sizes;
    sizes.toolbar0Width = pixelsToTwips(toolbarSelection_[0]->width());
    sizes.toolbar0Height = pixelsToTwips(toolbarSelection_[0]->height());
    sizes.unitsWidth = cmbmeasureunits_->Width();
    sizes.unitsHeight = cmbmeasureunits_->Height();
    sizes.toolbar1Width = pixelsToTwips(toolbarSelection_[1]->width());
    sizes.bandWidth = pixelsToTwips(picBand1_->width());
    sizes.alphaWidth = pixelsToTwips(lAlphaVersion_->width());
    const Band1Layout layout = layoutBand1(sizes);
    toolbarSelection_[0]->move(twipsToPixels(layout.toolbar0Left), toolbarSelection_[0]->y());
    cmbmeasureunits_->setTop(layout.unitsTop);
    cmbmeasureunits_->setLeft(layout.unitsLeft);
    toolbarSelection_[1]->move(twipsToPixels(layout.toolbar1Left), toolbarSelection_[1]->y());
    cmbGroupBy_->setTop(layout.groupByTop);
    cmbGroupBy_->setLeft(layout.groupByLeft);
    lAlphaVersion_->move(twipsToPixels(layout.alphaLeft), lAlphaVersion_->y());
}

void MDIMain::CmbBox(AdvanceText& obj)
{
    // Only an open list closes: after a choice has closed it, one click opens it again.
    if (ctlCombo1_->isVisible() && ctlCombo1_->Tag().trimmed().toLower() == obj.Name().trimmed().toLower()) {
        ctlCombo1_->setTag(QString());
        closeBandList();
        return;
    }
    BandField field;
    field.left = obj.Left();
    field.top = obj.Top();
    field.height = obj.Height();
    field.captionVisible = obj.CaptionVisible();
    field.captionWidth = obj.CaptionWidth();
    field.textWidth = obj.TextWidth();
    field.buttonWidth = obj.ButtonWidth();
    // picBand1 sits at 30 twips from the top of the cool bar, whose corner is the tool-bar
    // area's top-left below the menu bar.
    const DropDownPlacement place = dropDownPlacement(field, 30);
    const QPoint coolBar = findChild<QToolBar*>(QStringLiteral("BandSelection"))->pos();
    ctlCombo1_->setTag(obj.Name());
    ctlCombo1_->Populate(obj.Tag1(), obj.Key(), false, false);
    ctlCombo1_->Move(pixelsToTwips(coolBar.x()) + place.left, pixelsToTwips(coolBar.y()) + place.top, place.width,
                     ctlCombo1_->Height());
    // Opened anew for the other field, the list already has the keyboard: it goes back where
    // it was before the first opening.
    QWidget* focus = focusWidget();
    if (focus != ctlCombo1_ && !ctlCombo1_->isAncestorOf(focus))
        keyboardBeforeBandList_ = focus;
    ctlCombo1_->setVisible(true);
    ctlCombo1_->raise();
    ctlCombo1_->SetFocus();
}

void MDIMain::closeBandList()
{
    // Giving the keyboard back makes the list commit its marked entry once more, and ask to
    // be closed again.
    if (closingBandList_)
        return;
    const QScopedValueRollback<bool> closing(closingBandList_, true);
    // Hiding the list that has the keyboard would hand it on to the next control in the tab
    // order, the tab strip, where no key does anything. A click elsewhere has already put it
    // where the user wanted it.
    QWidget* focus = focusWidget();
    if (focus == ctlCombo1_ || ctlCombo1_->isAncestorOf(focus)) {
        if (QWidget* back = keyboardAfterBandList())
            back->setFocus(Qt::OtherFocusReason);
    }
    ctlCombo1_->setVisible(false);
}

QWidget* MDIMain::keyboardAfterBandList() const
{
    QWidget* before = keyboardBeforeBandList_;
    const QMdiSubWindow* current = mdiArea_->currentSubWindow();
    const bool inActiveWindow = !mdiArea_->isAncestorOf(before) || (current && current->isAncestorOf(before));
    if (before && before->window() == this && canTakeFocus(before) && inActiveWindow)
        return before;
    const SelectionWindow* active = activeSelectionWindow();
    return active ? active->fieldHome() : nullptr;
}

void MDIMain::ctlCombo1_KeysSelect(const QString& Keys, const QString& Descriptions)
{
    // The keyboard leaving the list as it closes reports its marked entry once more: a second
    // time after a choice, and with no choice made when its button closes it.
    if (closingBandList_)
        return;
    for (AdvanceText* field : {cmbmeasureunits_, cmbGroupBy_}) {
        if (field->Name().compare(ctlCombo1_->Tag(), Qt::CaseInsensitive) != 0)
            continue;
        field->setKey(Keys);
        // A switch the window refused has put the previous choice back.
        if (field->Key() == Keys)
            field->setTextValue(Descriptions);
        return;
    }
}

void MDIMain::cmbGroupBy_KeyChange(const QString& Key)
{
    cmbGroupBy_->setTextValue(GetKeyValue(Key, cmbGroupBy_->Tag1()));
    TabStrip_Click();
    callActive([&Key](SelectionWindow& w) { w.populateLVCPS(Key.toInt()); });
}

void MDIMain::cmbmeasureunits_KeyChange(const QString& Key)
{
    cmbmeasureunits_->setTextValue(GetKeyValue(Key, cmbmeasureunits_->Tag1()));
    TabStrip_Click();
    callActive([&Key](SelectionWindow& w) {
        if (Key != QString::number(w.MeasureUnit()))
            w.MeasureUnits(Key.toInt(), true);
    });
    // A switch the window refused, or one a fault cut short, leaves the list showing the
    // window's own system.
    const SelectionWindow* window = activeSelectionWindow();
    const QString shown = window ? QString::number(window->MeasureUnit()) : Key;
    if (shown != Key) {
        cmbmeasureunits_->setkey(shown);
        cmbmeasureunits_->setTextValue(GetKeyValue(shown, cmbmeasureunits_->Tag1()));
    }
}
