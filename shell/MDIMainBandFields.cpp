#include "shell/MDIMain.h"

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "controls/TwipsGeometry.h"
#include "core/KeyTextList.h"
#include "shell/BandLayout.h"
#include "shell/SelectionWindow.h"

#include <QLabel>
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
        ctlCombo1_->setVisible(false);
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
    ctlCombo1_->setVisible(true);
    ctlCombo1_->raise();
    ctlCombo1_->SetFocus();
}

void MDIMain::ctlCombo1_KeysSelect(const QString& Keys, const QString& Descriptions)
{
    // Hiding the list moves the focus out of it, which reports its marked entry once more: a
    // second time after a choice, and with no choice made when its button closes it.
    if (!ctlCombo1_->isVisibleTo(this))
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
