// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "ui/draw_board.h"
#include "ui/mark_layout.h"

namespace vexa {
namespace {

// A face's metrics as fractions of the em (20 twips a point).
struct Face {
  const char* name;
  double height;        // line height
  double spaceAdvance;  // the space's advance
};
constexpr Face kCourierLike{"Courier New's metrics", 1.133, 0.600};
constexpr Face kSerifLike{"a proportional serif", 1.150, 0.250};

double Twips(double points, double fraction) { return points * 20 * fraction; }

// A window that walks the text position as WindowOps describes, in a face's metrics, and keeps
// where each text other than spaces was printed.
class WalkingWindow final : public WindowOps {
 public:
  explicit WalkingWindow(Face face) : face_(face) {}
  struct Printed {
    double x, y;
  };
  std::vector<Printed> printed;

  void Clear() override { x_ = y_ = 0; }
  void Point(double x, double y) override { x_ = x, y_ = y; }
  void Box(double, double, double, double, Colour) override {}
  void FontSize(double points) override { points_ = points; }
  void ForeColor(Colour) override {}
  void Text(std::string_view text) override {
    if (text != " ") printed.push_back({x_, y_});
    x_ += Twips(points_, face_.spaceAdvance) * static_cast<double>(text.size());
  }
  void NewLine() override { x_ = 0, y_ += Twips(points_, face_.height); }
  void Beep() override {}
  void EnablePass(bool) override {}
  void Quit() override {}

 private:
  Face face_;
  double x_ = 0, y_ = 0, points_ = 12;
};

MarkBox Read(Face face, double x, double y) {
  return MarkBoxAt(x, y, Twips(kMarkLeadPoints, face.height), Twips(kMarkLinePoints, face.height),
                   Twips(kMarkPoints, face.spaceAdvance));
}

// Each of the nine marks, printed by draw_board's walk, is read back as its own box, in a face
// of the designed metrics and in one far from them.
TEST(MarkLayout, ReadsBackTheBoxOfEveryMarkTheWalkPrints) {
  for (const Face& face : {kCourierLike, kSerifLike}) {
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) {
        GameState s;
        s.tally = r;
        s.gridCol = c;
        WalkingWindow window(face);
        PrintHumanMark(s, window);
        ASSERT_EQ(window.printed.size(), 1u);
        EXPECT_EQ(Read(face, window.printed[0].x, window.printed[0].y), (MarkBox{r, c}))
            << face.name << ", box (" << r << ", " << c << ")";
      }
    }
  }
}

// The text positions in Courier New's metrics (lead line 725 twips, lines 1201, spaces 648),
// a little off them, and off the grid, which go to the nearest box on it.
TEST(MarkLayout, NamesTheNearestBoxAndClampsPositionsOffTheGrid) {
  struct Case {
    double x, y;
    MarkBox box;
  };
  const double lead = 2 + Twips(kMarkLeadPoints, kCourierLike.height);
  const double line = Twips(kMarkLinePoints, kCourierLike.height);
  const double space = Twips(kMarkPoints, kCourierLike.spaceAdvance);
  const std::vector<Case> cases = {
      {space, lead, {1, 1}},
      {3 * space, lead, {1, 2}},
      {5 * space, lead, {1, 3}},
      {space, lead + line, {2, 1}},
      {3 * space, lead + line, {2, 2}},
      {5 * space, lead + line, {2, 3}},
      {space, lead + 2 * line, {3, 1}},
      {3 * space, lead + 2 * line, {3, 2}},
      {5 * space, lead + 2 * line, {3, 3}},
      {3 * space - 0.9 * space, lead + 1.4 * line, {2, 2}},  // off the walk, nearest (2, 2)
      {3 * space + 0.9 * space, lead + 0.6 * line, {2, 2}},
      {0, 0, {1, 1}},  // above and left of the grid
      {-10 * space, -5 * line, {1, 1}},
      {20 * space, lead + 9 * line, {3, 3}},  // below and right of it
      {20 * space, 0, {1, 3}},
      {-space, lead + 9 * line, {3, 1}},
  };
  for (const Case& at : cases) {
    EXPECT_EQ(Read(kCourierLike, at.x, at.y), at.box) << "at (" << at.x << ", " << at.y << ")";
  }
}

}  // namespace
}  // namespace vexa
