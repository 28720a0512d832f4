/*
 * Each draw first fixes the point and the sides of the label in placement, then paints lines and
 * symbol, and the label last. labelBox does the geometry for both steps: placement tries a box
 * with it to choose the sides, and drawAlignedLabel gets from it the box that drawLabelIn fills.
 * No result is kept between calls, so the outcome follows the current maps, canvas and marker
 * settings.
 */
#include "widgets/LabelMarker.h"

#include <QPainter>

#include <qwt_scale_map.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <cmath>

void LabelMarker::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                       const QRectF& canvasRect) const
{
    QPointF pos;
    Qt::Alignment alignment;
    placement(xMap, yMap, canvasRect, pos, alignment);
    drawMarker(painter, canvasRect, pos, alignment);
}

void LabelMarker::placement(const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect, QPointF& pos,
                            Qt::Alignment& alignment) const
{
    // The casts cut the fraction, so 120.7 becomes pixel 120.
    pos = QPointF(static_cast<int>(xMap.transform(xValue())), static_cast<int>(yMap.transform(yValue())));
    // The label goes where its box, with its gap from the point, stays inside the canvas.
    const QRectF box = labelBox(label().font(), canvasRect, pos, Qt::AlignRight | Qt::AlignTop);
    // Both sides are judged from the one trial box above and to the right; the opposite side is
    // taken without measuring again. With the canvas ending at 400, a box reaching 430 sends the
    // label left.
    alignment = box.right() <= canvasRect.right() ? Qt::AlignRight : Qt::AlignLeft;
    alignment |= box.top() >= canvasRect.top() ? Qt::AlignTop : Qt::AlignBottom;
}

void LabelMarker::drawMarker(QPainter* painter, const QRectF& canvasRect, const QPointF& pos,
                             Qt::Alignment alignment) const
{
    drawLinesAndSymbol(painter, canvasRect, pos);
    drawAlignedLabel(painter, canvasRect, pos, alignment);
}

void LabelMarker::drawLinesAndSymbol(QPainter* painter, const QRectF& canvasRect, const QPointF& pos) const
{
    const LineStyle style = lineStyle();
    if (style != NoLine) {
        painter->save();
        painter->setPen(linePen());
        if (style == HLine || style == Cross)
            painter->drawLine(QPointF(canvasRect.left(), pos.y()),
                              QPointF(canvasRect.left() + canvasRect.width(), pos.y()));
        if (style == VLine || style == Cross)
            painter->drawLine(QPointF(pos.x(), canvasRect.top()),
                              QPointF(pos.x(), canvasRect.top() + canvasRect.height()));
        painter->restore();
    }
    const QwtSymbol* marker = symbol();
    if (marker != nullptr && marker->style() != QwtSymbol::NoSymbol)
        marker->drawSymbol(painter, pos);
}

void LabelMarker::drawAlignedLabel(QPainter* painter, const QRectF& canvasRect, const QPointF& pos,
                                   Qt::Alignment alignment) const
{
    if (label().isEmpty())
        return;
    drawLabelIn(painter, labelBox(painter->font(), canvasRect, pos, alignment));
}

QRectF LabelMarker::labelBox(const QFont& font, const QRectF& canvasRect, const QPointF& pos,
                             Qt::Alignment alignment) const
{
    const QwtText text = label();
    QPointF at = pos;
    QSizeF symbolOffset(0, 0);
    const LineStyle style = lineStyle();
    // With a single line the label sits at an end of that line, not at the point. The alignment is
    // flipped there so that the label extends into the canvas: at the top edge it hangs below the
    // edge.
    if (style == VLine) {
        if (alignment & Qt::AlignTop) {
            at.setY(canvasRect.top());
            alignment = (alignment & ~Qt::AlignTop) | Qt::AlignBottom;
        } else if (alignment & Qt::AlignBottom) {
            at.setY(canvasRect.bottom() - 1);
            alignment = (alignment & ~Qt::AlignBottom) | Qt::AlignTop;
        } else {
            at.setY(canvasRect.center().y());
        }
    } else if (style == HLine) {
        if (alignment & Qt::AlignLeft) {
            at.setX(canvasRect.left());
            alignment = (alignment & ~Qt::AlignLeft) | Qt::AlignRight;
        } else if (alignment & Qt::AlignRight) {
            at.setX(canvasRect.right() - 1);
            alignment = (alignment & ~Qt::AlignRight) | Qt::AlignLeft;
        } else {
            at.setX(canvasRect.center().x());
        }
    } else {
        // Only a cross or a marker without lines keeps the label beside the point, so only there
        // must it clear the symbol.
        const QwtSymbol* marker = symbol();
        if (marker != nullptr && marker->style() != QwtSymbol::NoSymbol) {
            const QSize size = marker->size();
            // Half the symbol, rounded up: a width of 8 gives 4.5 and so 5, a width of 7 gives 4.
            symbolOffset = QSizeF(std::round((size.width() + 1) / 2.0), std::round((size.height() + 1) / 2.0));
        }
    }

    const int penWidth = static_cast<int>(linePen().widthF());
    // Integer division: a pen of 3 gives 2, a pen of 2 gives 1. Width 0 counts as 1, as Qt draws
    // such a pen one pixel wide.
    const qreal halfPen = penWidth == 0 ? 1 : (penWidth + 1) / 2;
    const qreal xOffset = qMax(halfPen, symbolOffset.width()) + spacing();
    const qreal yOffset = qMax(halfPen, symbolOffset.height()) + spacing();

    // A font set on the QwtText itself takes precedence over the one passed in.
    const QSizeF textSize = text.textSize(font);
    // The room the label takes on the canvas: turned labels swap width and height.
    const QSizeF box = labelOrientation() == Qt::Vertical ? textSize.transposed() : textSize;
    // From here on, at turns from the anchor into the top left corner of the box. With the anchor
    // at 100, an offset of 7 and a width of 40, left gives 53 to 93 and right starts at 107.
    if (alignment & Qt::AlignLeft)
        at.rx() -= xOffset + box.width();
    else if (alignment & Qt::AlignRight)
        at.rx() += xOffset;
    else
        at.rx() -= box.width() / 2;
    if (alignment & Qt::AlignTop)
        at.ry() -= yOffset + box.height();
    else if (alignment & Qt::AlignBottom)
        at.ry() += yOffset;
    else
        at.ry() -= box.height() / 2;
    return QRectF(at, box);
}

void LabelMarker::drawLabelIn(QPainter* painter, const QRectF& box) const
{
    const QwtText text = label();
    if (text.isEmpty())
        return;
    const bool vertical = labelOrientation() == Qt::Vertical;
    // The box holds the size as seen on the canvas; the text is laid out unturned, so the swap
    // made in labelBox is undone.
    const QSizeF textSize = vertical ? box.size().transposed() : box.size();
    painter->save();
    if (vertical) {
        // The origin moves to the bottom left corner before the turn, so the text reads upwards
        // and fills the box: a text of 40 by 12 covers a box 12 wide and 40 high.
        painter->translate(box.left(), box.top() + box.height());
        painter->rotate(-90.0);
    } else {
        painter->translate(box.topLeft());
    }
    text.draw(painter, QRectF(0, 0, static_cast<int>(textSize.width()), static_cast<int>(textSize.height())));
    painter->restore();
}
