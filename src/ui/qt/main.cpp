// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa: the game in its window.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>

#include "beep_thread.h"
#include "client_frame.h"
#include "command_line.h"
#include "display_connect_guard.h"
#include "form1.h"
#include "game/random_source.h"
#include "org.vexa.Vexa.xpm"
#include "pulse_beeper.h"

int main(int argc, char** argv) {
  if (const auto status = vexa::AnswerInformationOption(argc, argv, std::cout)) return *status;
  // fontconfig reads its whole configuration when it is first used, which takes longer than
  // anything else on the way to the first frame; it reads it here while Qt connects to the
  // display, and is done before the window asks for a font. Without a thread, Qt reads it later.
  std::thread fontSetup;
  try {
    fontSetup = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
  // Qt takes the options it knows (-platform, -display, ...); the game reads nothing else.
  vexa::DisplayConnectGuard displayGuard;
  QApplication app(argc, argv);
  displayGuard.Connected();
  if (fontSetup.joinable()) fontSetup.join();
  // The desktop entry the window belongs to: by this app id on Wayland; on X by the class of
  // WM_CLASS, which Qt takes from the application's name and the entry names as its
  // StartupWMClass (the instance is the program's file name, "vexa").
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vexa.Vexa"));
  QCoreApplication::setApplicationName(QStringLiteral("Vexa"));
  // Built in as XPM: reading a PNG would make Qt load its image format plugins at start-up.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(org_vexa_Vexa_xpm))));

  vexa::ClockRandom random;
  vexa::BeepThread sound(std::make_unique<vexa::PulseBeeper>());
  vexa::Form1 form(random, sound);
  QObject::connect(&form, &vexa::Form1::ended, &app, &QCoreApplication::quit);
  std::unique_ptr<vexa::ClientFrame> frame;
  if (vexa::ClientFrame::Needed()) {
    // The window draws its own frame, so Qt's is never wanted. Qt 6.4 asks its OpenGL buffer
    // integration whether it could draw one when a window first shows, frameless or not, which
    // loads and starts EGL: some 30 ms and 50 MiB that a window painted in memory never uses.
    // Qt reads this once, at that first show.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    frame = std::make_unique<vexa::ClientFrame>(form);
  }
  form.window()->show();  // the frame, where the window has one of its own
  return app.exec();
}
