#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes bitmap files for the image tests, sound or deliberately odd.
struct BmpSpec
{
    int width = 2;
    int height = 2;
    int bits = 24;
    // Top row first, left to right: 0xRRGGBB for 24 bits, a palette index otherwise.
    std::vector<std::uint32_t> pixels;
    // 0xRRGGBB per entry; padded with black to 2^bits entries unless coloursUsed is set.
    std::vector<std::uint32_t> palette;
    std::uint32_t infoHeaderSize = 40;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    bool topDown = false;            // a negative height, rows stored top row first
    std::int64_t pixelOffset = -1;   // -1: right after the palette
    std::size_t cutBytes = 0;        // bytes taken off the end of the file
    bool omitPixels = false;         // headers only, whatever size they declare
};

std::string MakeBmp(const BmpSpec& bitmap);
