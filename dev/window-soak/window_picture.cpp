// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "window_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/board_geometry.h"

namespace vexa::window_soak {

namespace {

// Turns the pixels of the game's window into a Picture by counting colours at the places the board
// geometry gives. ReadPicture checks the image size, then the lattice, bars, boxes and captions;
// whatever fits no clear case adds a line to the reading's unclear list instead of a guess. A bar
// or box listed there keeps its default value, free or unmarked, so the picture can be relied on
// only when the list is empty. Edges are numbered from 0: twelve horizontal ones row by row, then
// twelve vertical ones column by column.
constexpr double kTwipsPerPixel = 15;

// The pixel the window rounds a twip coordinate to.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 0xff); }
int Brightest(std::uint32_t p) { return std::max({Red(p), Green(p), Blue(p)}); }
int Darkest(std::uint32_t p) { return std::min({Red(p), Green(p), Blue(p)}); }

bool Black(std::uint32_t p) { return Brightest(p) < 0x50; }
// Never true together with Black, since a blue channel above 0xc0 is too bright for it. ReadMark
// can therefore count the two inks separately.
bool PureBlue(std::uint32_t p) { return Red(p) < 0x50 && Green(p) < 0x50 && Blue(p) > 0xc0; }
// Anything but the dialog face (0xefefef) and the light shades of a button around it.
bool Inked(std::uint32_t p) { return Darkest(p) < 0xd0; }

// A pixel on one of the lattice lines, which are always black and run through the bars.
bool OnLattice(int x, int y) {
  // The ranges reach one pixel before each line and include its far coordinate. A black lattice
  // pixel left in the count would keep a free bar from reading as clear.
  for (int n = 0; n <= 3; ++n) {
    const Rect across = HorizontalLatticeLine(n), down = VerticalLatticeLine(n);
    if (y >= Px(across.y1) - 1 && y <= Px(across.y2) && x >= Px(across.x1) - 1 && x <= Px(across.x2)) return true;
    if (x >= Px(down.x1) - 1 && x <= Px(down.x2) && y >= Px(down.y1) - 1 && y <= Px(down.y2)) return true;
  }
  return false;
}

std::string EdgeName(int edge) { return "edge " + std::to_string(edge + 1); }
std::string BoxName(int box) {
  return "box (" + std::to_string(box / 3 + 1) + ", " + std::to_string(box % 3 + 1) + ")";
}

// A bar is drawn when every pixel of it off the lattice and its rounded rim is black, and free
// when none is inked.
std::optional<bool> ReadBar(const Pixels& pixels, const Rect& bar, std::string& counts) {
  int black = 0, clear = 0, all = 0;
  for (int y = Px(bar.y1) + 1; y < Px(bar.y2) - 1; ++y) {
    for (int x = Px(bar.x1) + 1; x < Px(bar.x2) - 1; ++x) {
      if (OnLattice(x, y)) continue;
      const std::uint32_t p = pixels.At(x, y);
      black += Black(p) ? 1 : 0;
      clear += Inked(p) ? 0 : 1;
      ++all;
    }
  }
  // One pixel such as 0x808080, inked but not black, keeps both counts below the total, so a
  // half-painted or discoloured bar is reported rather than rounded to the nearer answer.
  if (black == all) return true;
  if (clear == all) return false;
  counts = std::to_string(black) + " black and " + std::to_string(clear) + " clear of " + std::to_string(all);
  return std::nullopt;
}

// The inside of a box's square, clear of the four bars around it.
struct Area {
  int x1, y1, x2, y2;  // x2 and y2 excluded
};
// The bar functions take the line first, then the position along it. Box 5 has r = 1 and c = 2, so
// it lies between vertical bars 2 and 3 of row 1 and horizontal bars 1 and 2 of column 2. The
// two-pixel margin keeps the bars' own ink out of the mark's counts.
Area InsideOfBox(int box) {
  const int r = box / 3, c = box % 3;  // 0-based
  return {Px(VerticalBar(c, r).x2) + 2, Px(HorizontalBar(r, c).y2) + 2, Px(VerticalBar(c + 1, r).x1) - 2,
          Px(HorizontalBar(r + 1, c).y1) - 2};
}

std::optional<Mark> ReadMark(const Pixels& pixels, int box, std::string& counts) {
  const Area area = InsideOfBox(box);
  int black = 0, blue = 0, inked = 0;
  // The bounds start inside out, so the first solid pixel sets all four. They are read only after
  // at least 30 solid pixels have been found.
  int left = area.x2, right = area.x1, top = area.y2, bottom = area.y1;  // the solid ink's bounds
  for (int y = area.y1; y < area.y2; ++y) {
    for (int x = area.x1; x < area.x2; ++x) {
      const std::uint32_t p = pixels.At(x, y);
      const bool isBlack = Black(p), isBlue = PureBlue(p);
      black += isBlack ? 1 : 0;
      blue += isBlue ? 1 : 0;
      inked += Inked(p) ? 1 : 0;
      if (isBlack || isBlue) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // Even one inked pixel stops a box from counting as empty. A speck of five black pixels gets
  // past this line, fails both tests below and is reported as unclear.
  if (inked == 0) return Mark{};
  constexpr int kSolid = 30;  // a mark at 54 points has hundreds of solid pixels
  Mark mark;
  // One solid pixel of the other colour is enough to reject the mark. Softer edge pixels, inked
  // but neither black nor pure blue, do not count against it.
  if (black >= kSolid && blue == 0) {
    mark.ink = Ink::Black;
  } else if (blue >= kSolid && black == 0) {
    mark.ink = Ink::Blue;
  } else {
    counts = std::to_string(black) + " black, " + std::to_string(blue) + " blue and " + std::to_string(inked) +
             " inked pixels";
    return std::nullopt;
  }
  // The strokes of an X cross in the middle of its ink; an O is hollow there.
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  // Looks at a 5 by 5 square around the centre of the solid ink, not of the box, so the mark need
  // not be centred. With ink from x = 100 to 131, cx is 115 and columns 113 to 117 are read.
  bool middleInked = false;
  for (int y = cy - 2; y <= cy + 2; ++y) {
    for (int x = cx - 2; x <= cx + 2; ++x)
      middleInked = middleInked || Black(pixels.At(x, y)) || PureBlue(pixels.At(x, y));
  }
  mark.letter = middleInked ? Letter::X : Letter::O;
  return mark;
}

// A caption's solid pixels: black when its button is enabled, mid-grey when it is not.
struct CaptionInk {
  int black = 0, grey = 0;
};
CaptionInk ReadCaption(const Pixels& pixels, const Rect& button) {
  CaptionInk ink;
  for (int y = Px(button.y1) + 10; y < Px(button.y2) - 10; ++y) {
    for (int x = Px(button.x1) + 12; x < Px(button.x2) - 12; ++x) {
      const std::uint32_t p = pixels.At(x, y);
      ink.black += Brightest(p) < 0x60 ? 1 : 0;
      // Each channel must lie from 0x90 to 0xd0, so 0xa0a0a0 counts as grey while the dialog face,
      // 0xefefef, counts as neither colour.
      ink.grey += Darkest(p) >= 0x90 && Brightest(p) <= 0xd0 ? 1 : 0;
    }
  }
  return ink;
}

}  // namespace

int Picture::DrawnCount() const { return static_cast<int>(std::count(drawn.begin(), drawn.end(), true)); }

int Picture::MarkCount() const {
  return static_cast<int>(
      std::count_if(marks.begin(), marks.end(), [](const Mark& m) { return m.letter != Letter::None; }));
}

// Returns top, bottom, left, right. Box 4 gives 4, 7, 16 and 19, and box 5 gives 5, 8, 19 and 22:
// neighbours share an edge, here 19.
std::array<int, 4> SidesOfBox(int box) {
  const int r = box / 3, c = box % 3;
  return {3 * r + c, 3 * (r + 1) + c, 12 + 3 * c + r, 12 + 3 * (c + 1) + r};
}

Reading ReadPicture(const Pixels& pixels) {
  Reading reading;
  // Must come first: At does no bounds check, and the coordinates used below are fixed for this
  // one window size.
  if (pixels.width != kClientWidthPx || pixels.height != kClientHeightPx ||
      pixels.rgb.size() != static_cast<std::size_t>(kClientWidthPx) * kClientHeightPx) {
    reading.unclear.push_back("the window is " + std::to_string(pixels.width) + " x " + std::to_string(pixels.height) +
                              " pixels, not " + std::to_string(kClientWidthPx) + " x " +
                              std::to_string(kClientHeightPx));
    return reading;
  }
  for (int a = 0; a <= 3; ++a) {
    for (int b = 0; b <= 3; ++b) {
      // Samples the top left pixel of each of the 16 crossings. As the lattice is always black, a
      // light one shows that the image is not the expected board.
      const int x = Px(VerticalLatticeLine(b).x1), y = Px(HorizontalLatticeLine(a).y1);
      if (!Black(pixels.At(x, y))) {
        reading.unclear.push_back("the lattice point at pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                  ") is not black");
      }
    }
  }
  for (std::size_t edge = 0; edge < kEdgeAreas.size(); ++edge) {
    std::string counts;
    const std::optional<bool> drawn = ReadBar(pixels, kEdgeAreas[edge].bar, counts);
    if (drawn) {
      reading.picture.drawn[edge] = *drawn;
    } else {
      reading.unclear.push_back(EdgeName(static_cast<int>(edge)) + " is neither drawn nor free: " + counts);
    }
  }
  for (int box = 0; box < 9; ++box) {
    std::string counts;
    const std::optional<Mark> mark = ReadMark(pixels, box, counts);
    if (mark) {
      reading.picture.marks[box] = *mark;
    } else {
      reading.unclear.push_back(BoxName(box) + " holds no clear mark: " + counts);
    }
  }
  if (ReadCaption(pixels, kNewGameButton).black < 10) reading.unclear.push_back("\"New game\" shows no black caption");
  const CaptionInk pass = ReadCaption(pixels, kPassButton);
  // Black is tested before grey, so mid-grey pixels around a black caption cannot make the button
  // look disabled. With enough grey and too little black, passEnabled keeps its default, false.
  if (pass.black >= 10) {
    reading.picture.passEnabled = true;
  } else if (pass.grey < 10) {
    reading.unclear.push_back("\"Pass\" shows no caption, black or grey");
  }
  return reading;
}

std::string Describe(const Picture& picture) {
  std::string text;
  for (int row = 0; row < 7; ++row) {
    // Even rows are the four horizontal lines, odd rows the three rows of boxes. In row 3, r is 1,
    // and the bar at b = 2 is edge 12 + 6 + 1 = 19.
    if (row % 2 == 0) {
      for (int i = 0; i < 3; ++i) text += std::string("+") + (picture.drawn[3 * (row / 2) + i] ? "-" : " ");
      text += "+";
    } else {
      const int r = row / 2;
      for (int b = 0; b <= 3; ++b) {
        text += picture.drawn[12 + 3 * b + r] ? "|" : " ";
        // The fourth bar closes the row, and no box lies to its right.
        if (b == 3) break;
        const Mark& mark = picture.marks[3 * r + b];
        char shown = static_cast<char>(mark.letter);
        if (mark.letter != Letter::None && mark.ink == Ink::Blue) shown = static_cast<char>(shown - 'A' + 'a');
        text += shown;
      }
    }
    text += '\n';
  }
  text += picture.passEnabled ? "\"Pass\" enabled\n" : "\"Pass\" disabled\n";
  return text;
}

}  // namespace vexa::window_soak
