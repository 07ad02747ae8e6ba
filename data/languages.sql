INSERT INTO tLanguages (fLanguage, fDescription) VALUES
  ('de-DE', 'Deutsch'),
  ('en-EN', 'English'),
  ('it-IT', 'Italiano');
