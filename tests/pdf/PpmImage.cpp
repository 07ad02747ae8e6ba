/*
 * Loads pdftoppm's binary PPM output into memory and reads single pixels in PDF page coordinates,
 * so tests can check what a rendered page looks like.
 */
#include "tests/pdf/PpmImage.h"

#include "tests/pdf/ToolRunner.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

PpmImage PpmImage::Read(const std::string& path)
{
    PpmImage image;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> image.width_ >> image.height_ >> maximum;
    if (!in || magic != "P6" || maximum != 255)
        return {};
    in.get();
    // Three bytes per pixel, so a 2 by 3 image needs 18. A file that is too short fails the read
    // below and gives an empty image.
    image.pixels_.resize(static_cast<std::size_t>(image.width_) * static_cast<std::size_t>(image.height_) * 3);
    in.read(reinterpret_cast<char*>(image.pixels_.data()), static_cast<std::streamsize>(image.pixels_.size()));
    if (!in)
        return {};
    return image;
}

PpmImage PpmImage::RenderPage(const std::string& pdfPath, int page)
{
    const std::string prefix = pdfPath + "-page" + std::to_string(page);
    const std::string pageText = std::to_string(page);
    // -singlefile names the output prefix.ppm, with no page number added. Read opens that file,
    // and it is deleted once read.
    const ToolResult result =
        RunTool({"pdftoppm", "-r", "72", "-f", pageText, "-l", pageText, "-singlefile", pdfPath, prefix});
    if (result.exitCode != 0)
        return {};
    PpmImage image = Read(prefix + ".ppm");
    std::filesystem::remove(prefix + ".ppm");
    return image;
}

Rgb PpmImage::At(int x, int yFromBottom) const
{
    // Rows are stored top first: on a page 792 rows high, yFromBottom 0 is row 791.
    const int row = height_ - 1 - yFromBottom;
    if (x < 0 || x >= width_ || row < 0 || row >= height_)
        return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << "rgb(" << colour.red << "," << colour.green << "," << colour.blue << ")";
}
