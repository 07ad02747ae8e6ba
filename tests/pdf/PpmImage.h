#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A page rendered by `pdftoppm -r 72`: one pixel per point. At() takes PDF page
// coordinates (origin lower left, y up).
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

class PpmImage
{
public:
    // Reads a binary (P6) PPM file; an unreadable file gives an empty image.
    static PpmImage Read(const std::string& path);
    // Renders one page of a PDF file with pdftoppm.
    static PpmImage RenderPage(const std::string& pdfPath, int page);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int yFromBottom) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

std::ostream& operator<<(std::ostream& out, const Rgb& colour);
