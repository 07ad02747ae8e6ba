-- Rows come with the catalogue and the windows.

-- The main window: only this row shows the group-by field of the first tool band.
INSERT INTO tParametersHead (fParametersRowsID, fType, fTypeKey, fKey) VALUES
  (1, 'frm', 'MDIMain', 'eng');
INSERT INTO tParametersRows (fParametersRowsID, fObjectName, fObjectType, fObjectPropertyValue) VALUES
  (1, 'cmbGroupBy', 'AdvanceText', 'Visible=True');
