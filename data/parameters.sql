-- Rows come with the catalogue and the windows.

-- The main window: only this row shows the group-by field of the first tool band.
INSERT INTO tParametersHead (fParametersRowsID, fType, fTypeKey, fKey) VALUES
  (1, 'frm', 'MDIMain', 'eng');
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue) VALUES
  (1, 'cmbGroupBy', 'AdvanceText', 'Visible=True');

-- The standard selection window, applied at load and at every translation: the input
-- captions and the option lists with their texts in the user's language, the results
-- list's columns (key|name|description|unit|visibility) and the envelope graph's hints.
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
   'CaptionText={frmselection.cmbmotorrpm.captiontext} : Tag1=1450|{frmselection.cmbmotorrpm.item1450};2900|{frmselection.cmbmotorrpm.item2900}'),
  (2, 'lvCps', 'ListView',
   'Tag=Q0|{results.q0.name}|{results.q0.description}|kW|0;Q0Btu|{results.q0btu.name}|{results.q0btu.description}|kW|3;qeco|{results.qeco.name}|{results.qeco.description}|kW|1;qecoBtu|{results.qecobtu.name}|{results.qecobtu.description}|kW|4;Pta|{results.pta.name}|{results.pta.description}|kW|0;PtaEco|{results.ptaeco.name}|{results.ptaeco.description}|kW|1;CA|{results.ca.name}|{results.ca.description}|A|0;CAECO|{results.caeco.name}|{results.caeco.description}|A|1;COP|{results.cop.name}|{results.cop.description}|W/W|0;CopEco|{results.copeco.name}|{results.copeco.description}|W/W|1;EER|{results.eer.name}|{results.eer.description}|Btu/Wh|3;ikw/ton|{results.ikw/ton.name}|{results.ikw/ton.description}|kW/ton|3;Mbase|{results.mbase.name}|{results.mbase.description}|kg/h|0;meco|{results.meco.name}|{results.meco.description}|kg/h|1;Peco|{results.peco.name}|{results.peco.description}|bar|1;P9|{results.p9.name}|{results.p9.description}|bar|1;PLiq|{results.pliq.name}|{results.pliq.description}|bar|1;T31|{results.t31.name}|{results.t31.description}|{general.variable03}C|1;T3|{results.t3.name}|{results.t3.description}|{general.variable03}C|1;TSat|{results.tsat.name}|{results.tsat.description}|{general.variable03}C|1;Tsca|{results.tsca.name}|{results.tsca.description}|{general.variable03}C|0;Pra|{results.pra.name}|{results.pra.description}|kW|0;@fla|{results.@fla.name}|{results.@fla.description}|A|0;@lra1|{results.@lra1.name}|{results.@lra1.description}|A|0;@lra2|{results.@lra2.name}|{results.@lra2.description}|A|0'),
  (2, 'lblGraph1', 'Label', 'Tag={frmselection.lblgraph1.tag}'),
  (2, 'lblGraph2', 'Label', 'Tag={frmselection.lblgraph2.tag}');

-- The inverter selection window's set applied at load and at every translation: the standard
-- window's captions, option lists and result columns, the frequency's caption, and motor lists
-- holding only the motor data the inverter run passes (offering others would let the user
-- choose what the run ignores).
INSERT INTO tParametersHead (fParametersRowsID, fType, fTypeKey, fKey) VALUES
  (10, 'frm', 'frmselectionInverter', 'populate');
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue)
  SELECT 10, fObjectName, fObjectType, fObjectPropertyValue FROM tParametersRows
  WHERE fParametersRowsID = 2 AND fObjectName NOT IN ('cmbMotorVoltage', 'cmbMotorSize', 'cmbMotorRPM')
  ORDER BY rowid;
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue) VALUES
  (10, 'txtFrequency', 'AdvanceText', 'CaptionText={frmselection.txtfrequency.captiontext}'),
  (10, 'cmbMotorVoltage', 'AdvanceText',
   'CaptionText={frmselection.cmbmotorvoltage.captiontext} : Tag1=400_50|{frmselection.cmbmotorvoltage.item400_50}'),
  (10, 'cmbMotorSize', 'AdvanceText',
   'CaptionText={frmselection.cmbmotorsize.captiontext} : Tag1=1|{frmselection.cmbmotorsize.item1}'),
  (10, 'cmbMotorRPM', 'AdvanceText',
   'CaptionText={frmselection.cmbmotorrpm.captiontext} : Tag1=1450|{frmselection.cmbmotorrpm.item1450}');

-- The inverter window's start keys and values, applied once at load after the set above. The
-- rating conditions are 10 K superheat and 5 K subcooling.
INSERT INTO tParametersHead (fParametersRowsID, fType, fTypeKey, fKey) VALUES
  (11, 'frm', 'frmselectionInverter', 'Init');
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue) VALUES
  (11, 'cmbSh', 'AdvanceText', 'Key=0'),
  (11, 'cmbOilCooling', 'AdvanceText', 'Key=1'),
  (11, 'cmbMotorVoltage', 'AdvanceText', 'Key=400_50'),
  (11, 'cmbMotorSize', 'AdvanceText', 'Key=1'),
  (11, 'cmbMotorRPM', 'AdvanceText', 'Key=1450'),
  (11, 'txtSH', 'AdvanceText', 'TextValue=10'),
  (11, 'txtSC', 'AdvanceText', 'TextValue=5');
