-- Rows come with the catalogue and the windows.

-- The main window: only this row shows the group-by field of the first tool band.
INSERT INTO tParametersHead (fParametersRowsID, fType, fTypeKey, fKey) VALUES
  (1, 'frm', 'MDIMain', 'eng');
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue) VALUES
  (1, 'cmbGroupBy', 'AdvanceText', 'Visible=True');

-- The standard selection window, applied at load and at every translation: the input
-- captions and the option lists with their texts in the user's language.
INSERT INTO tParametersHead (fParametersRowsID, fType, fTypeKey, fKey) VALUES
  (2, 'frm', 'frmSelection', 'populate');
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue) VALUES
  (2, 'lstRefrigerants', 'AdvanceText', 'CaptionText={frmselection.lstrefrigerants.captiontext}'),
  (2, 'lstSeries', 'AdvanceText', 'CaptionText={frmselection.lstseries.captiontext}'),
  (2, 'lstModels', 'AdvanceText', 'CaptionText={frmselection.lstmodels.captiontext}'),
  (2, 'txtTED', 'AdvanceText', 'CaptionText={frmselection.txtted.captiontext}'),
  (2, 'txtTEM', 'AdvanceText', 'CaptionText={frmselection.txttem.captiontext}'),
  (2, 'txtPE', 'AdvanceText', 'CaptionText={frmselection.txtpe.captiontext}'),
  (2, 'txtTCD', 'AdvanceText', 'CaptionText={frmselection.txttcd.captiontext}'),
  (2, 'txtTCM', 'AdvanceText', 'CaptionText={frmselection.txttcm.captiontext}'),
  (2, 'txtPC', 'AdvanceText', 'CaptionText={frmselection.txtpc.captiontext}'),
  (2, 'cmbSh', 'AdvanceText',
   'CaptionText={frmselection.cmbsh.captiontext} : Tag1=0|{frmselection.cmbsh.item0};1|{frmselection.cmbsh.item1}'),
  (2, 'txtSC', 'AdvanceText', 'CaptionText={frmselection.txtsc.captiontext}'),
  (2, 'cmbEco', 'AdvanceText',
   'CaptionText={frmselection.cmbeco.captiontext} : Tag1=0|{frmselection.cmbeco.item0};1|{frmselection.cmbeco.item1};2|{frmselection.cmbeco.item2}'),
  (2, 'cmbStepCapacity', 'AdvanceText',
   'CaptionText={frmselection.cmbstepcapacity.captiontext} : Tag1=100|{frmselection.cmbstepcapacity.item100};75|{frmselection.cmbstepcapacity.item75};50|{frmselection.cmbstepcapacity.item50};25|{frmselection.cmbstepcapacity.item25}'),
  (2, 'cmbOilCooling', 'AdvanceText',
   'CaptionText={frmselection.cmboilcooling.captiontext} : Tag1=1|{frmselection.cmboilcooling.item1};2|{frmselection.cmboilcooling.item2}'),
  (2, 'cmbMotorVoltage', 'AdvanceText',
   'CaptionText={frmselection.cmbmotorvoltage.captiontext} : Tag1=400_50|{frmselection.cmbmotorvoltage.item400_50};230_50|{frmselection.cmbmotorvoltage.item230_50};460_60|{frmselection.cmbmotorvoltage.item460_60};380_60|{frmselection.cmbmotorvoltage.item380_60}'),
  (2, 'cmbMotorSize', 'AdvanceText',
   'CaptionText={frmselection.cmbmotorsize.captiontext} : Tag1=-1|{frmselection.cmbmotorsize.item-1};1|{frmselection.cmbmotorsize.item1};0|{frmselection.cmbmotorsize.item0}'),
  (2, 'cmbMotorRPM', 'AdvanceText',
   'CaptionText={frmselection.cmbmotorrpm.captiontext} : Tag1=1450|{frmselection.cmbmotorrpm.item1450};2900|{frmselection.cmbmotorrpm.item2900}');
