// Pictures of a drawing: PNG, SVG and PDF files and the clipboard's map picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QString>

#include <cstdint>

#include "platform/canvas.h"
#include "platform/drawing.h"

namespace vt {

// The resolution for an image of the given size: the longer side comes to at most about
// 4000 pixels, with at least 96 and at most 600 dots per inch; a picture so large that
// 96 dpi would give more than 16384 pixels gets that many instead.
double PictureDpi(std::uint32_t widthTwips, std::uint32_t heightTwips);

// The drawing on a white image at dpi (0: PictureDpi), which carries that resolution.
// A null image when the size is empty or too large to allocate.
QImage RenderImage(std::uint32_t widthTwips, std::uint32_t heightTwips, double dpi,
                   const DrawFunction& draw);
// The image as PNG; empty when it could not be made.
QByteArray RenderPng(std::uint32_t widthTwips, std::uint32_t heightTwips, double dpi,
                     const DrawFunction& draw);
// The drawing as SVG in its real size on white: the view box counts twips, width and
// height are given in millimetres. Empty for an empty size, as the PDF.
QByteArray RenderSvg(std::uint32_t widthTwips, std::uint32_t heightTwips,
                     const DrawFunction& draw);
// The drawing as a one-page PDF whose page is the picture's size.
QByteArray RenderPdf(std::uint32_t widthTwips, std::uint32_t heightTwips,
                     const DrawFunction& draw);

// Writes the drawing to path as PNG, SVG or PDF by its extension (any case). Returns
// false with the reason in error (an unknown extension, a picture that cannot be made,
// a file that cannot be written); a failed write leaves an existing file whole.
bool RenderFile(const QString& path, std::uint32_t widthTwips, std::uint32_t heightTwips,
                const DrawFunction& draw, QString* error = nullptr);

// Gives the file at path the bytes as its whole content (WriteOutputFile). Returns false
// with "Cannot write PATH: " and the system's reason in error.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The map picture for the clipboard: "image/svg+xml" and an image (offered as PNG). The
// caller owns the result (the clipboard, once it is set there).
QMimeData* MapMimeData(std::uint32_t widthTwips, std::uint32_t heightTwips,
                       const DrawFunction& draw);

}  // namespace vt
