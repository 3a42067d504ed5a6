// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#include "client_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include "form1.h"
#include "wayland_client.h"

namespace vexa {

ClientFrame::ClientFrame(Form1& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      form_(&form),
      minimise_(new QToolButton(this)),
      close_(new QToolButton(this)) {
  setWindowTitle(form.windowTitle());
  form.setParent(this);
  form.move(kBorder, kBorder + kTitleHeight);
  setFixedSize(form.width() + 2 * kBorder, form.height() + kTitleHeight + 2 * kBorder);

  // No maximise button: the window cannot grow.
  const int side = kTitleHeight - 6;
  int right = width() - kBorder - 3;
  for (QToolButton* button : {close_, minimise_}) {
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // Tab goes between "New game" and "Pass" only
    right -= side;
    button->setGeometry(right, kBorder + 3, side, side);
    right -= 2;
  }
  // The caption and the glyphs in the window's own face (Form1's, bold): the default face would
  // be a second font to load before the first frame, some 0.7 MiB with its bold.
  QFont face(QStringLiteral("Courier New"));
  face.setBold(true);
  setFont(face);
  QFont glyphs = face;
  glyphs.setPixelSize(16);
  close_->setFont(glyphs);
  minimise_->setFont(glyphs);
  close_->setText(QStringLiteral("\u00d7"));
  close_->setToolTip(QStringLiteral("Close"));
  minimise_->setText(QStringLiteral("\u2013"));
  minimise_->setToolTip(QStringLiteral("Minimise"));
  connect(close_, &QToolButton::clicked, this, &QWidget::close);
  connect(minimise_, &QToolButton::clicked, this, &QWidget::showMinimized);
}

ClientFrame::~ClientFrame() {
  if (form_ != nullptr) form_->setParent(nullptr);
}

bool ClientFrame::Needed() { return QtWaylandConnection() != nullptr && !WaylandOffers("zxdg_decoration_manager_v1"); }

void ClientFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const bool active = isActiveWindow();
  painter.fillRect(rect(), colours.color(QPalette::Mid));
  const QRect title(kBorder, kBorder, width() - 2 * kBorder, kTitleHeight);
  const QColor background = colours.color(QPalette::Window);
  painter.fillRect(title, active ? background.darker(110) : background);
  painter.setPen(active ? colours.color(QPalette::WindowText) : colours.color(QPalette::Dark));
  painter.drawText(title, Qt::AlignCenter, windowTitle());
}

void ClientFrame::mousePressEvent(QMouseEvent* event) {
  // The title bar moves the window, as the compositor's own would.
  if (event->button() == Qt::LeftButton && event->position().y() < kBorder + kTitleHeight) {
    // There is no window handle until the native window exists.
    if (QWindow* window = windowHandle()) window->startSystemMove();
  }
}

void ClientFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // paintEvent picks the title's colours by isActiveWindow, so a change of activation needs a
  // repaint.
  if (event->type() == QEvent::ActivationChange) update();
}

}  // namespace vexa
