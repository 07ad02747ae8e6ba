-- The catalogue database. Text keys compare without regard to case; truth values
-- are integers (non-zero true).

CREATE TABLE tCompressors (
  fRefrigerantID        TEXT NOT NULL COLLATE NOCASE,
  fSerieID              TEXT NOT NULL COLLATE NOCASE,
  fModelID              TEXT NOT NULL COLLATE NOCASE,
  fSequence             TEXT COLLATE NOCASE,
  fFla                  REAL,
  fFla2                 REAL,
  fVI                   TEXT,
  fPolynomialPassID     TEXT COLLATE NOCASE,
  fPolynomialQ0ID       TEXT COLLATE NOCASE,
  fHasInverter          INTEGER NOT NULL DEFAULT 0,
  fInverterQ0C1         REAL, fInverterQ0C2  REAL, fInverterQ0C3  REAL,
  fInverterPtaC1        REAL, fInverterPtaC2 REAL, fInverterPtaC3 REAL,
  fInverterCaC1         REAL, fInverterCaC2  REAL, fInverterCaC3  REAL,
  fHasFullSmallMotor    INTEGER NOT NULL DEFAULT 0,
  fIsSmallMotorStandard INTEGER NOT NULL DEFAULT 0,
  fStartMode            INTEGER,
  fCtsca                REAL,
  fKForo                REAL,
  fKPerdita             REAL,
  fSez                  REAL,
  fOilCoolingLimit      REAL,
  fOilCoolingLimitEco   REAL,
  fValue1               REAL,
  fPolynomialShID       TEXT COLLATE NOCASE,
  fMotorFullID          INTEGER,
  fMotorSmallID         INTEGER,
  fLimitID              TEXT COLLATE NOCASE,
  fLimitEconomizedID    TEXT COLLATE NOCASE,
  fMarket               INTEGER NOT NULL DEFAULT 0,
  UNIQUE (fRefrigerantID, fSerieID, fModelID)
);

CREATE TABLE tPolynomials (
  fPolynomialID TEXT NOT NULL COLLATE NOCASE,
  fType         INTEGER NOT NULL,  -- 0 capacity, 1 power, 3 discharge temperature, 4 R407C mean temperature
  fField        REAL,
  fC1 REAL, fC2 REAL, fC3 REAL, fC4 REAL, fC5 REAL, fC6 REAL, fC7 REAL, fC8 REAL, fC9 REAL, fC10 REAL
);
CREATE INDEX tPolynomials_id ON tPolynomials (fPolynomialID, fType);

CREATE TABLE tMotors (
  fMotorID      INTEGER NOT NULL,
  fhz           INTEGER NOT NULL,
  fC1 REAL, fC2 REAL, fC3 REAL, fC4 REAL, fC5 REAL,
  fLra1         REAL,
  fLra2         REAL,
  fPhase        INTEGER,
  FNominalPower TEXT,
  PRIMARY KEY (fMotorID, fhz)
);

CREATE TABLE tLimits (
  fLimitID TEXT NOT NULL COLLATE NOCASE,
  fType    INTEGER NOT NULL,
  fPoints  TEXT
);
CREATE INDEX tLimits_id ON tLimits (fLimitID);

CREATE TABLE tRefrigeranti (
  fRefrigeranteId TEXT PRIMARY KEY COLLATE NOCASE,
  fDescrizione    TEXT
);

CREATE TABLE tFluidi (
  fRefrigeranteId TEXT NOT NULL COLLATE NOCASE,
  fFluido         TEXT NOT NULL,
  fPFluido        REAL
);

CREATE TABLE tDictionary (
  fLanguageID   TEXT NOT NULL COLLATE NOCASE,
  fVariableName TEXT NOT NULL COLLATE NOCASE,
  fText         TEXT,
  PRIMARY KEY (fLanguageID, fVariableName)
);

CREATE TABLE thelp (
  flanguage TEXT NOT NULL COLLATE NOCASE,
  ffield    TEXT NOT NULL COLLATE NOCASE,
  fhelp     TEXT
);

CREATE TABLE tLanguages (
  fLanguage    TEXT PRIMARY KEY COLLATE NOCASE,
  fDescription TEXT
);

CREATE TABLE tParametersHead (
  fParametersRowsID INTEGER PRIMARY KEY,
  fType             TEXT NOT NULL COLLATE NOCASE,
  fTypeKey          TEXT NOT NULL COLLATE NOCASE,
  fKey              TEXT NOT NULL COLLATE NOCASE
);

CREATE TABLE tParametersRows (
  fParametersRowsID    INTEGER NOT NULL REFERENCES tParametersHead (fParametersRowsID),
  fObjectName          TEXT NOT NULL COLLATE NOCASE,
  fObjectType          TEXT,
  fObjectPropertyValue TEXT
);
CREATE INDEX tParametersRows_id ON tParametersRows (fParametersRowsID);
