// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
// kwin-helper [TIMEOUT_MS] < SCRIPT.js: runs the script in KWin (org.kde.kwin.Scripting over the
// session bus) and prints what it reports, a line each. The script is given report(TEXT), which
// sends TEXT back to this program by KWin's callDBus; once the script has run, KWin calls this
// program's finish, and this program unloads the script and exits 0. A script that throws
// reports "error: ..." and this program exits 1, as it does when the script has not finished
// within TIMEOUT_MS (5000).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>
#include <QUuid>
#include <cstdio>

namespace {

class Sink : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.vexa.KWinHelper")

 public:
  bool done = false;
  bool failed = false;

 public Q_SLOTS:
  Q_SCRIPTABLE void line(const QString& text) {
    if (text.startsWith(QLatin1String("error: "))) failed = true;
    QTextStream(stdout) << text << '\n';
  }
  Q_SCRIPTABLE void finish() {
    done = true;
    QCoreApplication::quit();
  }
};

int fail(const QString& why) {
  QTextStream(stderr) << "kwin-helper: " << why << '\n';
  return 1;
}

QDBusMessage callKWin(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& args = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), path, interface, method);
  call.setArguments(args);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

QDBusMessage callScripting(const QString& method, const QVariantList& args) {
  return callKWin(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), method, args);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int timeout = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
  QFile input;
  if (!input.open(stdin, QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read the script"));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return fail(QStringLiteral("no session bus"));
  Sink sink;
  if (!bus.registerObject(QStringLiteral("/"), &sink, QDBusConnection::ExportScriptableSlots))
    return fail(QStringLiteral("cannot register the object the script reports to"));
  // The script's code in a function of its own, so that what it throws is caught and reported.
  const QString me = bus.baseService();
  const QString prelude = QStringLiteral(
                              "function report(text) { callDBus(\"%1\", \"/\", \"org.vexa.KWinHelper\", \"line\", "
                              "String(text)); }\n(function () { try { (function () {\n")
                              .arg(me);
  const QString epilogue = QStringLiteral(
                               "\n})(); } catch (e) { report(\"error: \" + e); }\n"
                               "callDBus(\"%1\", \"/\", \"org.vexa.KWinHelper\", \"finish\"); })();\n")
                               .arg(me);
  // KWin reads the script from a file.
  QTemporaryFile script(QDir::tempPath() + QStringLiteral("/kwin-helper-XXXXXX.js"));
  if (!script.open()) return fail(QStringLiteral("cannot write the script to a file"));
  script.write(prelude.toUtf8() + input.readAll() + epilogue.toUtf8());
  script.flush();
  const QString plugin = QStringLiteral("kwin-helper-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QDBusMessage reply = callScripting(QStringLiteral("loadScript"), {script.fileName(), plugin});
  if (reply.type() != QDBusMessage::ReplyMessage) return fail(QStringLiteral("loadScript: ") + reply.errorMessage());
  const int id = reply.arguments().value(0).toInt();
  if (id < 0) return fail(QStringLiteral("KWin refused the script"));
  // KWin 6 puts the script at /Scripting/ScriptN, KWin 5 at /N.
  const QString run = QStringLiteral("run"), interface = QStringLiteral("org.kde.kwin.Script");
  reply = callKWin(QStringLiteral("/Scripting/Script%1").arg(id), interface, run);
  if (reply.type() != QDBusMessage::ReplyMessage) reply = callKWin(QStringLiteral("/%1").arg(id), interface, run);
  if (reply.type() == QDBusMessage::ReplyMessage) {
    QTimer::singleShot(timeout, &app, &QCoreApplication::quit);
    if (!sink.done) QCoreApplication::exec();
  }
  callScripting(QStringLiteral("unloadScript"), {plugin});
  if (reply.type() != QDBusMessage::ReplyMessage) return fail(QStringLiteral("run: ") + reply.errorMessage());
  if (!sink.done) return fail(QStringLiteral("the script did not finish within %1 ms").arg(timeout));
  return sink.failed ? 1 : 0;
}

#include "kwin_helper.moc"
