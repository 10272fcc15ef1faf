#pragma once
// Draws the printed page (diagram, the design columns, the free text) onto
// any QPainter: the preview, the printer and a PDF get the same page. The
// layout is in twips (1/20 point) of the paper, so it fits A4 and Letter
// alike and the text keeps its printed size of 9.75 points.

#include <QByteArray>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include "core/canvas.h"
#include "core/textfile.h"
#include "files/printpage.h"

class QPainter;

namespace kavelo {

/// Paper sizes in twips.
inline constexpr QSizeF kA4Twips{11906, 16838};
inline constexpr QSizeF kLetterTwips{12240, 15840};

/// Where the page's diagram lies on paper of this size (twips): at the top
/// left margins, three quarters of the paper's width wide, and no higher
/// than half the paper.
QRectF printDiagramArea(QSizeF paper);

/// Draws the page: `paper` is the paper's size in twips, `target` the
/// rectangle (in the painter's coordinates) the whole paper fills. The
/// diagram is replayed from its display list, so it is sharp at any
/// resolution.
void paintPrintPage(QPainter& painter, const QRectF& target, QSizeF paper,
                    const DisplayList& diagram, const PrintPageContent& content);

/// The paper of a page size in twips.
QSizeF paperTwips(const QPageSize& pageSize);

/// The page as a one-page PDF document with real text (A4 unless told);
/// empty when it could not be drawn. Needs a QGuiApplication (offscreen will
/// do).
QByteArray printPagePdf(const DisplayList& diagram, const PrintPageContent& content,
                        const QPageSize& pageSize = QPageSize(QPageSize::A4));

}  // namespace kavelo
