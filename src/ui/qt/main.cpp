// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// vexa: the game in its window.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QIcon>
#include <thread>

#include "form1.h"
#include "game/random_source.h"
#include "pulse_beeper.h"

int main(int argc, char** argv) {
  // fontconfig reads its whole configuration when it is first used, which takes longer than
  // anything else on the way to the first frame; it reads it here while Qt connects to the
  // display, and is done before the window asks for a font.
  std::thread fontSetup([] { FcInit(); });
  // Qt takes the options it knows (-platform, -display, ...); the game reads nothing else.
  QApplication app(argc, argv);
  fontSetup.join();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vexa.Vexa"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.vexa.Vexa.png")));

  vexa::ClockRandom random;
  vexa::PulseBeeper beeper;
  vexa::Form1 form(random, beeper);
  QObject::connect(&form, &vexa::Form1::ended, &app, &QCoreApplication::quit);
  form.show();
  return app.exec();
}
