// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace vexa {

class Form1;

// The frame the window draws itself on a Wayland compositor that draws none (GNOME's, weston):
// a title bar with the caption, a minimise and a close button, and a thin border, around the
// game's window. Qt's own frame there would offer to maximise a window that cannot grow.
class ClientFrame final : public QWidget {
  Q_OBJECT

 public:
  // Takes the window in as its child, and gives it back when it goes, if the window is still
  // there: the window is not its to delete, and may go first.
  explicit ClientFrame(Form1& form);
  ~ClientFrame() override;
  ClientFrame(const ClientFrame&) = delete;
  ClientFrame& operator=(const ClientFrame&) = delete;

  // Whether the window is to have this frame: on Wayland, where the compositor offers no
  // server-side frames (the xdg-decoration protocol).
  static bool Needed();

  static constexpr int kTitleHeight = 30;
  static constexpr int kBorder = 1;

  QToolButton* MinimiseButton() const { return minimise_; }
  QToolButton* CloseButton() const { return close_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPointer<Form1> form_;
  QToolButton* minimise_;
  QToolButton* close_;
};

}  // namespace vexa
