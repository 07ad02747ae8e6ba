#pragma once

#include "tools/catalogue/RangeDescription.h"

// The outer dimensions of a model in mm, as its photo and dimension drawing show it: a sample
// range has no drawings of its own, so they follow from the displacement and the kind of machine.
struct CompressorDimensions {
    int length = 0; // A: along the shaft, motor end to discharge end
    int height = 0; // B: feet to the top of the heads or the terminal box
    int width = 0;  // C: across the feet
};

CompressorDimensions dimensionsOf(const SeriesDescription& series, const ModelDescription& model);

// Cylinder heads of a reciprocating model (two cylinders under each); 0 for a screw.
int cylinderHeadsOf(const SeriesDescription& series, const ModelDescription& model);

// The model that stands for its series in the series photo and drawing: the first.
const ModelDescription& representativeModel(const SeriesDescription& series);

// The series' largest model, which fills the frame of a photo: smaller ones stand smaller in it.
const ModelDescription& largestModel(const SeriesDescription& series);
