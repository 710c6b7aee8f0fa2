/*
 * Paints poultry, meat, seafood and loaves as layered vector shapes. A typical shape jitters a
 * fixed list of outline points or asks for a blob, smooths it into a path, then applies volume,
 * finish, rim and highlight. Paint order does the work of depth: bones and tails go down before
 * the flesh that hides their roots, while slices, slots and sauces come after it. Random numbers
 * come from the one generator passed by reference, so adding or moving a draw changes the values
 * later steps receive. Painter clips and transforms are undone by save() and restore() pairs, but
 * pens and brushes set outside such a pair stay set.
 */
#include "food_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art::food {

// ---- poultry and meat -------------------------------------------------------------------

void drumstick(QPainter& p, const Piece& piece, Rng& rng) {
  // Bone to the right, the meaty end to the left.
  QPainterPath bone;
  // The bone starts at x = 30 and the meat reaches about 48, so painting the bone first hides its
  // square start under the flesh.
  bone.addRoundedRect(QRectF(30, -8, 52, 16), 8, 8);
  bone.addEllipse(QPointF(82, -9), 10, 10);
  bone.addEllipse(QPointF(82, 9), 10, 10);
  p.setPen(Qt::NoPen);
  fillVolume(p, bone, QColor(244, 233, 210), 0.6);
  std::vector<QPointF> pts{{-78, 0}, {-70, -32}, {-40, -42}, {-5, -34}, {25, -17}, {48, -11},
                           {48, 11},  {25, 17},   {-5, 36},   {-42, 43}, {-70, 31}};
  // Every outline point moves by up to 3 units on each axis before smoothing, so two drumsticks
  // differ while the curve stays closed and rounded.
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3));
  const QPainterPath meat = smoothClosed(pts);
  body(p, meat, piece, rng);
  highlight(p, meat.boundingRect(), 0.22, 0.35);
}

// A piece without a variant becomes a drumette 45% of the time and a flat otherwise. Any other
// variant name gives a flat, and the short circuit then skips the random draw. The drumette
// outline has no jitter of its own, while the flat's points each move by up to 3.
void wing(QPainter& p, const Piece& piece, Rng& rng) {
  if (piece.variant == "drumette" || (piece.variant.isEmpty() && rng.chance(0.45))) {
    std::vector<QPointF> pts{{-45, 0}, {-38, -24}, {-10, -28}, {20, -14}, {42, -10}, {48, 0},
                             {42, 10},  {20, 14},   {-10, 28},  {-38, 24}};
    const QPainterPath path = smoothClosed(pts);
    body(p, path, piece, rng);
    highlight(p, path.boundingRect(), 0.2, 0.35);
    return;
  }
  std::vector<QPointF> pts{{-48, -6}, {-36, -28}, {0, -30}, {36, -24}, {50, -4},
                           {44, 22},  {10, 28},   {-20, 26}, {-44, 16}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3));
  const QPainterPath path = smoothClosed(pts);
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.4), 110), 3, Qt::SolidLine, Qt::RoundCap));
  // This single soft crease runs the full height of the flat, and the clip keeps its round caps
  // from spilling past the jittered edge.
  p.drawLine(QPointF(-8, -26), QPointF(-2, 26));
  p.restore();
  highlight(p, path.boundingRect(), 0.2, 0.35);
}

// A boneless fillet: chicken breast, fish, cutlet, tender. color2 shows as skin or fat lines.
void fillet(QPainter& p, const Piece& piece, Rng& rng) {
  // The outline is written in fractions of L and W, so a tender at 66 by 26 and a breast at 96 by
  // 50 share the same points. The salmon and fish lines go under the finish, whereas the
  // hasselback slots and the skin go over it.
  const bool tender = piece.variant == "tender";
  const double L = tender ? 66 : 96, W = tender ? 26 : 50;
  std::vector<QPointF> pts{{-L, 0},          {-L * 0.85, -W * 0.75}, {-L * 0.3, -W},     {L * 0.35, -W * 0.9},
                           {L * 0.85, -W * 0.55}, {L, 0},             {L * 0.8, W * 0.55}, {L * 0.3, W * 0.85},
                           {-L * 0.35, W * 0.95}, {-L * 0.85, W * 0.7}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-2.5, 2.5));
  const QPainterPath path = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  if (piece.variant == "salmon") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(QColor(255, 226, 205), 170), 3.2, Qt::SolidLine, Qt::RoundCap));
    // With L = 96 the lines start at -76.8 and step by 19 up to 94.2, ten in total. Each one bows
    // right by about 6.5 at mid height, and the clip cuts it to the outline.
    for (double x = -L * 0.8; x < L; x += 19) {
      QPainterPath s;
      s.moveTo(x, -W);
      s.quadTo(x + 14, 0, x - 2, W);
      p.drawPath(s);
    }
    p.restore();
  }
  if (piece.variant == "fish") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.18), 120), 2, Qt::SolidLine, Qt::RoundCap));
    for (double x = -L * 0.7; x < L; x += 22) {
      QPainterPath s;
      s.moveTo(x, -W);
      s.quadTo(x + 10, 0, x, W);
      p.drawPath(s);
    }
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.45), 2.0);
  if (piece.variant == "hasselback") {
    // Cuts across the breast filled with alternating cheese and tomato.
    p.save();
    p.setClipPath(path);
    for (int i = 0; i < 6; ++i) {
      // For L = 96 the six slots sit at -67.2 to 67.2, 26.9 apart, so the row is centred. Each
      // slot is 12 wide, leaving about 15 of meat between neighbours.
      const double x = -L * 0.7 + i * L * 0.28;
      QPainterPath slot;
      slot.addRoundedRect(QRectF(x - 6, -W * 0.75, 12, W * 1.5), 5, 5);
      // Even slots take color2 and odd ones color3, each with its own fallback, so the variant
      // works even if the piece sets neither colour.
      p.fillPath(slot, volumeBrush(slot.boundingRect(), i % 2 ? (piece.color3.isValid() ? piece.color3 : QColor(210, 50, 40))
                                                               : (piece.color2.isValid() ? piece.color2 : QColor(250, 246, 232)), 0.5));
    }
    p.restore();
  }
  // Stroking the outline with a 7-wide pen inside its own clip leaves a band 3.5 wide along the
  // edge. It comes after edgeDarken() and so covers the darker rim.
  if (piece.color2.isValid() && piece.variant == "skin") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(piece.color2, 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
  }
  highlight(p, path.boundingRect(), 0.25, 0.4);
}

// Builds the whole steak first and, for the "sliced" variant, cuts off the right end and paints
// four separate slices in its place. The fat cap goes under the finish, while the slices and
// butter lie on top of everything before them.
void steak(QPainter& p, const Piece& piece, Rng& rng) {
  std::vector<QPointF> pts{{-98, -10}, {-80, -58}, {-20, -68}, {50, -62}, {96, -30},
                           {92, 30},   {60, 62},   {-10, 66},  {-74, 54}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-4, 4), rng.uniform(-4, 4));
  QPainterPath path = smoothClosed(pts);
  if (piece.variant == "sliced") {
    QPainterPath keep;
    // The rectangle ends at x = 36, which is where the steak is cut. Its rounded corners lie near
    // y = -200 and 200, far outside the meat, so the cut edge itself is straight.
    keep.addRoundedRect(QRectF(-200, -200, 236, 400), 20, 20);
    path = path.intersected(keep);
  }
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  // A fat cap along one edge.
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(QColor(236, 200, 150), 200), 11));
  p.setBrush(Qt::NoBrush);
  QPainterPath cap;
  cap.moveTo(-98, -10);
  // The cap follows the unjittered top-left edge, which may be up to 4 units away from the real
  // one on each axis. The broad pen and the clip hide that difference.
  cap.cubicTo(-82, -58, -20, -70, 50, -63);
  p.drawPath(cap);
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.5), 2.5);
  if (piece.variant == "sliced") {
    // The right end is cut into slices, fanned out to show the rosy middle.
    for (int i = 0; i < 4; ++i) {
      p.save();
      // Translating before rotating turns each slice about its own centre; the other order would
      // swing it around the steak's origin. The slices go from (48, 4) at -8 degrees to (120, 25)
      // at 13 degrees. The first one covers the cut edge at 36, and each later slice overlaps the
      // one before, since they are about 32 wide and only 24 apart.
      p.translate(48 + i * 24, 4 + i * 7);
      p.rotate(-8 + i * 7);
      QPainterPath slice = smoothClosed({{-15, -56}, {15, -58}, {17, 0}, {14, 58}, {-14, 56}, {-16, 0}});
      p.fillPath(slice, volumeBrush(slice.boundingRect(), shade(piece.color, -0.2), 0.6));
      // The face is about 3 units narrower on each side and 6 shorter at each end than the slice,
      // which leaves the darker colour as a crust.
      QPainterPath inside = smoothClosed({{-12, -50}, {12, -52}, {13, 0}, {11, 52}, {-11, 50}, {-13, 0}});
      QRadialGradient g(QPointF(0, 0), 52);
      g.setColorAt(0, QColor(214, 126, 112));
      g.setColorAt(0.7, QColor(190, 96, 84));
      g.setColorAt(1, QColor(150, 80, 60));
      p.fillPath(inside, g);
      p.restore();
    }
  }
  highlight(p, path.boundingRect(), 0.18, 0.4);
  // The butter appears only when color3 is set. It is centred at x = -18, left of the cut, so it
  // rests on the uncut part in both variants.
  if (piece.color3.isValid()) {
    // A pat of butter with herbs melting on top.
    QPainterPath pat = blob(QPointF(-18, -6), 22, 18, rng, 0.12, 8);
    p.fillPath(pat, volumeBrush(pat.boundingRect(), piece.color3, 0.6));
    herbFlecks(p, pat, rng, 8, kGreen, 2.2);
  }
}

// The "lamb" and "flanken" variants are separate drawings that return early. Everything else is a
// pork chop, where "bone" just adds a strip.
void chop(QPainter& p, const Piece& piece, Rng& rng) {
  if (piece.variant == "lamb") {
    QPainterPath bone;
    // The bone begins at x = 10, inside the meat's right edge at about 26, and is painted first so
    // the meat covers the joint.
    bone.addRoundedRect(QRectF(10, -7, 70, 14), 7, 7);
    p.setPen(Qt::NoPen);
    fillVolume(p, bone, QColor(246, 238, 222), 0.5);
    std::vector<QPointF> pts{{-52, 0}, {-44, -30}, {-12, -38}, {18, -22}, {26, 0}, {18, 24}, {-14, 36}, {-44, 28}};
    for (QPointF& pt : pts) pt += QPointF(rng.uniform(-2, 2), rng.uniform(-2, 2));
    const QPainterPath meat = smoothClosed(pts);
    body(p, meat, piece, rng);
    p.save();
    p.setClipPath(meat);
    p.setPen(QPen(withAlpha(QColor(238, 214, 170), 180), 6));
    p.setBrush(Qt::NoBrush);
    // The clip keeps only the inner half of the 6-wide pen. Unlike the pork chop's rim, this fat
    // comes after body() and therefore lies over the finish.
    p.drawPath(meat);
    p.restore();
    highlight(p, meat.boundingRect(), 0.2, 0.35);
    return;
  }
  if (piece.variant == "flanken") {
    // Thin cross-cut short ribs: a long strip with three bone ends.
    const QPainterPath path = smoothClosed({{-96, -24}, {0, -30}, {96, -22}, {98, 22}, {0, 30}, {-98, 24}});
    body(p, path, piece, rng);
    // The bones sit at x = -56, 0 and 56. Only their height varies in this block, as the strip's
    // outline is fixed.
    for (int i = -1; i <= 1; ++i) {
      QPainterPath bone;
      bone.addEllipse(QPointF(i * 56, rng.uniform(-4, 4)), 10, 13);
      p.fillPath(bone, volumeBrush(bone.boundingRect(), QColor(238, 226, 204), 0.5));
    }
    glazeShine(p, path, rng, 2, 0.5);
    return;
  }
  // A pork chop: a rounded eye of meat with a rim of fat and a strip of bone.
  std::vector<QPointF> pts{{-92, 4}, {-82, -46}, {-30, -62}, {40, -56}, {90, -24}, {88, 26}, {40, 58}, {-30, 60}, {-80, 44}};
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-3, 3), rng.uniform(-3, 3));
  const QPainterPath path = smoothClosed(pts);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(QColor(240, 212, 160), 190), 10));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  if (piece.variant == "bone") {
    QPainterPath bone;
    // The bone is 120 tall, more than the chop at that point, so the clip shapes its ends to the
    // outline. Fat rim and bone both come before applyFinish(), which then treats them as part of
    // the surface.
    bone.addRoundedRect(QRectF(52, -60, 22, 120), 10, 10);
    p.fillPath(bone, volumeBrush(bone.boundingRect(), QColor(236, 222, 196), 0.5));
  }
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.5), 2.0);
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

// Pieces of meat or tofu cut into strips (fajitas, sesame beef, shawarma).
void strip(QPainter& p, const Piece& piece, Rng& rng) {
  std::vector<QPointF> pts{{-40, -4}, {-34, -12}, {0, -11}, {36, -9}, {42, 2}, {34, 11}, {0, 12}, {-36, 10}};
  // The strip is only about 24 tall, so the jitter is held to 2 units; a larger shift would
  // distort the outline noticeably.
  for (QPointF& pt : pts) pt += QPointF(rng.uniform(-2, 2), rng.uniform(-2, 2));
  const QPainterPath path = smoothClosed(pts);
  body(p, path, piece, rng);
}

// Only the "crisp" finish changes the outline, by passing blob() larger last arguments: 0.13 and
// 22 instead of 0.07 and 16. The "oval" variant flattens the default radius of 52 to about 37
// vertically.
void patty(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "small" ? 36 : 52;
  const double ry = piece.variant == "oval" ? r * 0.72 : r;
  const bool craggy = has(piece, "crisp");
  const QPainterPath path = blob(QPointF(0, 0), r, ry, rng, craggy ? 0.13 : 0.07, craggy ? 22 : 16);
  body(p, path, piece, rng);
  highlight(p, path.boundingRect(), 0.2, 0.4);
}

// The shading strength of 1.3, above body()'s default of 1.0, makes this piece look rounder than a
// flat patty.
void ball(QPainter& p, const Piece& piece, Rng& rng) {
  const double r = piece.variant == "small" ? 20 : piece.variant == "large" ? 40 : 29;
  const QPainterPath path = blob(QPointF(0, 0), r, r * 0.96, rng, 0.06, 12);
  body(p, path, piece, rng, 1.3);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

void cube(QPainter& p, const Piece& piece, Rng& rng) {
  const double s = piece.variant == "small" ? 17 : piece.variant == "large" ? 32 : 24;
  QPainterPath path;
  // Each of the four edges moves on its own by up to 2, so a default cube of 48 can measure 44 to
  // 52 in either direction and need not be square.
  path.addRoundedRect(QRectF(-s, -s, 2 * s, 2 * s).adjusted(rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(-2, 2),
                                                            rng.uniform(-2, 2)),
                      s * 0.35, s * 0.35);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color, 1.2);
  // Either condition opens the block, but "layered" wins inside it: a layered cube ignores color2.
  // Both kinds of face are drawn before applyFinish() so that the finish covers them.
  if (piece.variant == "layered" || piece.color2.isValid()) {
    // Layers: skin, fat and meat (pork belly) or a cut face (potato).
    p.save();
    p.setClipPath(path);
    if (piece.variant == "layered") {
      // With s = 24 the top band runs from -24 to -10.8, the pale one on to -1.2, and the second
      // pale one from 7.2 to 14.4. The gaps between and below show the piece's own colour as meat.
      p.fillRect(QRectF(-s, -s, 2 * s, s * 0.55), QColor(190, 110, 40));
      p.fillRect(QRectF(-s, -s * 0.45, 2 * s, s * 0.4), QColor(246, 226, 196));
      p.fillRect(QRectF(-s, s * 0.3, 2 * s, s * 0.3), QColor(242, 220, 186));
    } else {
      QPainterPath face;
      // The cut face sits high, from y = -18 to 10.8 for s = 24, so more of the outer colour shows
      // beneath it as the cube's side.
      face.addRoundedRect(QRectF(-s * 0.7, -s * 0.75, s * 1.4, s * 1.2), s * 0.3, s * 0.3);
      p.fillPath(face, volumeBrush(face.boundingRect(), piece.color2, 0.6));
    }
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, shade(piece.color, -0.5), 1.6);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

// Joins six shrinking ellipses into a single outline, so that volume, finish and rim treat the
// body as one surface instead of outlining every segment. The tail is painted first and the body
// overlaps its root.
void shrimp(QPainter& p, const Piece& piece, Rng& rng) {
  // A curled body drawn as segments along an arc, the tail fanning out at the end.
  const int segments = 6;
  const double R = 26;
  p.setPen(Qt::NoPen);
  QPainterPath whole;
  for (int i = 0; i < segments; ++i) {
    // The angle falls from 171 degrees to -36 in steps of 0.23 pi, while the half width shrinks
    // from 20 to 11.5. The sine is negated because y grows downwards, and the 8 added to y lowers
    // the curl towards the centre.
    const double a = M_PI * (0.95 - i * 0.23);
    const double w = 20 - i * 1.7;
    const QPointF c(std::cos(a) * R, -std::sin(a) * R * 0.95 + 8);
    QPainterPath seg;
    seg.addEllipse(c, w, w * 0.9);
    // The ellipses must be united, not just added. Under the path's default odd-even fill, places
    // covered by two of them would be left empty.
    whole = whole.united(seg);
  }
  // Tail.
  const double ta = M_PI * (0.95 - segments * 0.23);
  // The tail continues the same formula one step past the last segment, at about -77 degrees, so
  // changing the segment count moves it along.
  const QPointF tc(std::cos(ta) * R, -std::sin(ta) * R * 0.95 + 8);
  QPainterPath tail;
  tail.moveTo(tc);
  tail.lineTo(tc + QPointF(-4, 24));
  tail.quadTo(tc + QPointF(8, 30), tc + QPointF(18, 22));
  tail.closeSubpath();
  p.fillPath(tail, volumeBrush(tail.boundingRect(), piece.color3.isValid() ? piece.color3 : QColor(214, 60, 40), 0.7));
  fillVolume(p, whole, piece.color, 1.1);
  p.save();
  p.setClipPath(whole);
  p.setPen(QPen(withAlpha(QColor(255, 236, 225), 150), 2.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < segments; ++i) {
    // The extra 0.11 is about half a step, which puts each line between segment i - 1 and segment
    // i. Starting at 1 therefore gives five dividers for six segments, and the clip trims them to
    // the body.
    const double a = M_PI * (0.95 - i * 0.23 + 0.11);
    const QPointF outer(std::cos(a) * (R + 18), -std::sin(a) * (R + 18) * 0.95 + 8);
    const QPointF inner(std::cos(a) * (R - 14), -std::sin(a) * (R - 14) * 0.95 + 8);
    p.drawLine(inner, outer);
  }
  p.restore();
  applyFinish(p, whole, piece, rng);
  edgeDarken(p, whole, shade(piece.color, -0.4), 1.5);
  highlight(p, whole.boundingRect(), 0.3, 0.35);
}

// The pale side is filled first at radius 30 and the seared disc covers it to 24, leaving a light
// ring of about 6.
void scallop(QPainter& p, const Piece& piece, Rng& rng) {
  const QPainterPath path = blob(QPointF(0, 0), 30, 29, rng, 0.04, 12);
  p.setPen(Qt::NoPen);
  fillVolume(p, path, piece.color2.isValid() ? piece.color2 : QColor(246, 236, 214), 0.6);
  // The seared top: a golden disc with a paler centre.
  QRadialGradient g(QPointF(-3, -3), 27);
  g.setColorAt(0, QColor(232, 180, 100));
  g.setColorAt(0.7, QColor(196, 122, 48));
  g.setColorAt(1, QColor(150, 80, 30));
  // drawEllipse() uses the current pen as well as the brush, so the disc relies on the NoPen set
  // above to stay free of an outline. This brush is not restored afterwards.
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), 24, 23);
  if (piece.variant == "wrapped") {
    p.save();
    p.setClipPath(path);
    QPainterPath band;
    // The band is wider than the scallop and is cut to its outline by the clip, so it appears to
    // wrap around the sides.
    band.addRect(QRectF(-32, 6, 64, 18));
    p.fillPath(band, QColor(170, 60, 50));
    p.setPen(QPen(QColor(246, 214, 196), 3));
    p.drawLine(QPointF(-32, 13), QPointF(32, 11));
    p.drawLine(QPointF(-32, 20), QPointF(32, 19));
    p.restore();
  }
  applyFinish(p, path, piece, rng);
  highlight(p, path.boundingRect(), 0.3, 0.35);
}

// Layers the wings under the torso and the legs over it. The "half" variant keeps only the +y wing
// and leg, uses a lopsided torso and drops the breast line. The local lambda named wing hides the
// wing() shape inside this function.
void bird(QPainter& p, const Piece& piece, Rng& rng) {
  const double k = piece.variant == "small" ? 0.7 : 1.0;
  p.save();
  // Scaling the painter rather than the points shrinks pen widths and finish marks in the same
  // proportion. Legs that end near x = 139 come to about 97 for a small bird.
  p.scale(k, k);
  // Legs towards +x, wings on each side.
  auto leg = [&](double y) {
    // The leg is shifted by y, not mirrored: y = 34 covers 4 to 56 and y = -34 covers -64 to -12.
    // Points are absolute, so the outline must be rebuilt for each call.
    std::vector<QPointF> pts{{30, y - 26}, {90, y - 30}, {122, y - 12}, {126, y + 4}, {100, y + 16}, {40, y + 22}};
    const QPainterPath path = smoothClosed(pts);
    body(p, path, piece, rng);
    QPainterPath tip;
    tip.addEllipse(QPointF(130, y - 4), 9, 8);
    fillVolume(p, tip, QColor(246, 236, 216), 0.5);
  };
  auto wing = [&](double sign) {
    // Here the sign mirrors the wing across the x axis. Its inner edge, at 46 to 60, lies within
    // the full torso's outline, so the torso painted later hides the joint.
    std::vector<QPointF> pts{{-60, sign * 60}, {0, sign * 84}, {50, sign * 78}, {30, sign * 56}, {-40, sign * 46}};
    const QPainterPath path = smoothClosed(pts);
    body(p, path, piece, rng);
  };
  if (piece.variant != "half") wing(-1);
  wing(1);
  const QPainterPath torso = piece.variant == "half"
                                 ? smoothClosed({{-118, -20}, {-90, -40}, {0, -46}, {80, -36}, {112, 0}, {96, 56}, {0, 80}, {-96, 56}})
                                 : smoothClosed({{-118, 0}, {-96, -58}, {-10, -78}, {70, -62}, {108, -20}, {108, 20}, {70, 62}, {-10, 78}, {-96, 58}});
  body(p, torso, piece, rng);
  if (piece.variant != "half") {
    p.save();
    p.setClipPath(torso);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.45), 140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-90, 0), QPointF(80, 0));
    p.restore();
    leg(-34);
  }
  leg(34);
  highlight(p, torso.boundingRect(), 0.28, 0.45);
  p.restore();
}

// The bones go down before the rack, which covers them to its bottom edge at y = 62. They reach
// 74, so about 12 units stick out.
void ribs(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath path;
  path.addRoundedRect(QRectF(-140, -62, 280, 124), 40, 50);
  p.setPen(Qt::NoPen);
  // Bone ends poking out of the bottom edge.
  for (int i = 0; i < 7; ++i) {
    const double x = -112 + i * 37;
    QPainterPath bone;
    bone.addRoundedRect(QRectF(x - 7, 40, 14, 34), 6, 6);
    fillVolume(p, bone, QColor(238, 224, 198), 0.5);
  }
  body(p, path, piece, rng);
  p.save();
  p.setClipPath(path);
  p.setPen(QPen(withAlpha(shade(piece.color, -0.55), 170), 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    // The cuts start at -94 and use the bones' spacing of 37, which places them midway between
    // bones at -112, -75 and so on. Seven bones need six cuts; change both loops together.
    const double x = -94 + i * 37;
    p.drawLine(QPointF(x, -62), QPointF(x + 4, 62));
  }
  p.restore();
  glazeShine(p, path, rng, 5, 0.5);
}

// The variant sets either the size or an extra: "cocktail" shrinks the sausage, while "bun" and
// "blanket" keep the full size. The bun goes underneath, the dough wrap and the drizzle on top.
void sausage(QPainter& p, const Piece& piece, Rng& rng) {
  const double L = piece.variant == "cocktail" ? 42 : 78, W = piece.variant == "cocktail" ? 13 : 19;
  if (piece.variant == "bun") {
    QPainterPath bun;
    bun.addRoundedRect(QRectF(-L - 8, -W - 15, 2 * L + 16, 2 * W + 30), W + 14, W + 14);
    p.setPen(Qt::NoPen);
    p.fillPath(bun, volumeBrush(bun.boundingRect(), QColor(214, 150, 80)));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(-L - 2, -W - 6, 2 * L + 4, 2 * W + 12), W + 6, W + 6);
    p.fillPath(inner, QColor(244, 220, 170));
  }
  QPainterPath path;
  QPainterPath bend;
  bend.moveTo(-L, 0);
  // The control point moves by up to 10, which bends the middle by at most 5. The ends stay at -L
  // and L.
  bend.quadTo(0, rng.uniform(-10, 10), L, 0);
  QPainterPathStroker stroker;
  stroker.setWidth(2 * W);
  // Round caps add W at each end, so a full sausage reaches 78 + 19 = 97. The bun stops at 86, and
  // the tips stick out by about 11.
  stroker.setCapStyle(Qt::RoundCap);
  path = stroker.createStroke(bend).simplified();
  body(p, path, piece, rng);
  if (piece.variant == "blanket") {
    p.save();
    p.setClipPath(path);
    QPainterPath wrap;
    // The wrap covers the middle 55% of L on each side and leaves the ends bare. It is 4 taller
    // than the sausage above and below, and the clip trims that surplus along with any seeds near
    // the edge.
    wrap.addRoundedRect(QRectF(-L * 0.55, -W - 4, L * 1.1, 2 * W + 8), 10, 10);
    p.fillPath(wrap, volumeBrush(wrap.boundingRect(), QColor(218, 160, 84)));
    p.setPen(QPen(withAlpha(QColor(170, 110, 50), 160), 2));
    p.drawLine(QPointF(-L * 0.2, -W), QPointF(-L * 0.3, W));
    p.drawLine(QPointF(L * 0.2, -W), QPointF(L * 0.1, W));
    sesameSeeds(p, wrap, rng, 14, QColor(246, 240, 226));
    speckles(p, wrap, QColor(40, 30, 30), rng, 10, 1.0, 1.8);
    p.restore();
  }
  if (piece.variant == "bun") {
    drizzle(p, QPointF(0, 0), L * 1.6, W * 0.8, piece.color3.isValid() ? piece.color3 : QColor(230, 180, 30), 3, rng, 5);
  }
  highlight(p, path.boundingRect(), 0.3, 0.3);
}

// One wavy centre line serves twice: stroked 38 wide it becomes the outline, and drawn again with
// thin pens it gives fat streaks that follow the same wave.
void bacon(QPainter& p, const Piece& piece, Rng& rng) {
  QPainterPath wave;
  wave.moveTo(-110, 0);
  // Four cubic waves of 55 cover -110 to 110. The control points lie 16 off the axis, but the
  // curve itself strays less than 5.
  for (int i = 0; i < 4; ++i) {
    const double x = -110 + i * 55;
    wave.cubicTo(x + 18, -16, x + 37, 16, x + 55, 0);
  }
  QPainterPathStroker stroker;
  stroker.setWidth(38);
  stroker.setCapStyle(Qt::FlatCap);
  const QPainterPath path = stroker.createStroke(wave).simplified();
  p.setPen(Qt::NoPen);
  p.fillPath(path, volumeBrush(path.boundingRect(), piece.color, 0.7));
  p.save();
  p.setClipPath(path);
  // The clip is already fixed, so moving the painter shifts only the streaks. Moves add up: the
  // first streak sits at -5 and the second at -5 + 14 = 9.
  p.translate(0, -5);
  p.setPen(QPen(withAlpha(QColor(246, 210, 170), 220), 7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  p.translate(0, 14);
  p.setPen(QPen(withAlpha(QColor(246, 206, 160), 160), 4));
  p.drawPath(wave);
  p.restore();
  applyFinish(p, path, piece, rng);
  edgeDarken(p, path, QColor(80, 20, 10), 2.0);
}

// A roast or loaf cut into round slices: crust outside, color2 inside.
void medallion(QPainter& p, const Piece& piece, Rng& rng) {
  // The finish is applied to the outer shape before the inner face is painted, so it survives only
  // on the crust. For r = 38 the crust is roughly 7.6 wide at the sides.
  const double r = piece.variant == "large" ? 48 : 38;
  const QPainterPath outer = blob(QPointF(0, 0), r, r * 0.88, rng, 0.05, 12);
  p.setPen(Qt::NoPen);
  fillVolume(p, outer, piece.color, 0.8);
  applyFinish(p, outer, piece, rng);
  const QPainterPath inner = blob(QPointF(0, 0), r * 0.8, r * 0.7, rng, 0.05, 12);
  QRadialGradient g(QPointF(0, 0), r * 0.8);
  const QColor in = piece.color2.isValid() ? piece.color2 : QColor(232, 190, 160);
  g.setColorAt(0, shade(in, 0.12));
  g.setColorAt(1, shade(in, -0.12));
  p.fillPath(inner, g);
  if (piece.variant == "spiral" || piece.variant == "roulade") {
    p.save();
    p.setClipPath(inner);
    const QColor c3 = piece.color3.isValid() ? piece.color3 : QColor(120, 150, 60);
    p.setPen(QPen(c3, piece.variant == "roulade" ? 6 : 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
      // t runs to 4.2 pi, or 2.1 turns, in 60 straight steps. With r = 38 the radius grows from 2
      // to about 28, just within the inner face's 30.4, and the 0.88 flattens the spiral to match
      // the slice.
      const double t = i / 60.0 * 4.2 * M_PI;
      const double rr = 2 + t * r * 0.052;
      const QPointF pt(std::cos(t) * rr, std::sin(t) * rr * 0.88);
      if (i == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
    }
    p.drawPath(spiral);
    p.restore();
  }
  if (piece.variant == "wellington") {
    // Two nested blobs replace the middle: brown out to 0.62 r, then pink to 0.5 r, so a brown
    // ring remains. Swapping the two lines would hide the pink.
    p.fillPath(blob(QPointF(0, 0), r * 0.62, r * 0.52, rng, 0.05, 10), QColor(120, 80, 55));
    p.fillPath(blob(QPointF(0, 0), r * 0.5, r * 0.4, rng, 0.05, 10), QColor(212, 96, 96));
  }
  highlight(p, outer.boundingRect(), 0.2, 0.4);
}

// A whole roast or loaf seen from above, with slice lines.
void loaf(QPainter& p, const Piece& piece, Rng& rng) {
  // "eggbread" shares the mini size but has its own ending: it adds the egg and returns, with no
  // slice lines or highlight. A plain mini loaf skips the slice lines only.
  const bool mini = piece.variant == "mini" || piece.variant == "eggbread";
  const double L = mini ? 55 : 110, W = mini ? 34 : 52;
  QPainterPath path;
  path.addRoundedRect(QRectF(-L, -W, 2 * L, 2 * W), W * 0.8, W * 0.9);
  body(p, path, piece, rng);
  if (piece.color3.isValid()) {
    QPainterPath glaze;
    // The glaze is inset by 8 at the top and sides but by 12 at the bottom, which leaves a wider
    // strip of crust along the lower edge.
    glaze.addRoundedRect(QRectF(-L + 8, -W + 8, 2 * L - 16, 2 * W - 20), W * 0.6, W * 0.7);
    p.fillPath(glaze, withAlpha(piece.color3, 210));
    glazeShine(p, glaze, rng, 3, 0.5);
  }
  if (piece.variant == "eggbread") {
    const QPainterPath white = blob(QPointF(0, 0), L * 0.75, W * 0.7, rng, 0.06, 10);
    p.fillPath(white, volumeBrush(white.boundingRect(), QColor(252, 248, 238), 0.3));
    QRadialGradient y(QPointF(-3, -3), W * 0.5);
    y.setColorAt(0, QColor(255, 206, 70));
    y.setColorAt(1, QColor(236, 150, 20));
    p.setBrush(y);
    p.drawEllipse(QPointF(0, 0), W * 0.45, W * 0.42);
    return;
  }
  if (piece.variant != "mini") {
    p.save();
    p.setClipPath(path);
    p.setPen(QPen(withAlpha(shade(piece.color, -0.6), 150), 2.5));
    // With L = 110 the cuts fall at x = -70, -34, 2, 38 and 74, keeping clear of the rounded ends.
    // Each leans 6 units to the right on the way down.
    for (double x = -L + 40; x < L - 20; x += 36) p.drawLine(QPointF(x, -W), QPointF(x + 6, W));
    p.restore();
  }
  highlight(p, path.boundingRect(), 0.25, 0.4);
}

// Stacks tail fan, shell and meat in that order. The shell hides the fan's tip, and the meat blob
// covers the middle of the shell's cross lines. Only the shell follows the piece's colour, with a
// red fallback if none is set; the fan and meat are fixed.
void lobster(QPainter& p, const Piece& piece, Rng& rng) {
  // Segmented red shell, the white meat lifted on top, a fanned tail at -x.
  QPainterPath shell;
  shell.addRoundedRect(QRectF(-60, -36, 140, 72), 34, 34);
  QPainterPath fan;
  fan.moveTo(-56, 0);
  fan.lineTo(-100, -34);
  fan.quadTo(-110, 0, -100, 34);
  fan.closeSubpath();
  p.setPen(Qt::NoPen);
  fillVolume(p, fan, QColor(214, 70, 40), 0.8);
  fillVolume(p, shell, piece.color.isValid() ? piece.color : QColor(222, 80, 44));
  p.save();
  p.setClipPath(shell);
  p.setPen(QPen(withAlpha(QColor(150, 40, 20), 160), 3));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(-40 + i * 26, -36), QPointF(-40 + i * 26, 36));
  p.restore();
  const QPainterPath meat = blob(QPointF(12, -4), 58, 24, rng, 0.06, 12);
  fillVolume(p, meat, QColor(250, 240, 226), 0.6);
  p.save();
  p.setClipPath(meat);
  p.setPen(QPen(withAlpha(QColor(236, 150, 120), 140), 5));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-30 + i * 26, -26), QPointF(-36 + i * 26, 24));
  p.restore();
  // The finish is given the meat outline, not the shell, so the shell keeps its plain fill and
  // cross lines.
  applyFinish(p, meat, piece, rng);
  highlight(p, meat.boundingRect(), 0.3, 0.4);
}

}  // namespace art::food
