/*
 * Turns a serial port that did not open, or a LAN connect that failed, into text for the operator.
 * Each message is a format marked with QT_TRANSLATE_NOOP, made into a QString and then filled with
 * arg(). serialOpenAdvice picks a format by the kind of failure and names the port through
 * portName. lanConnectAdvice picks a format by the kind of LAN failure, and when a ping was
 * answered it wraps the whole advice in one more format.
 */
#include "link/ConnectDiagnosis.h"

#include <QStringList>

namespace qx {

namespace {

using Kind = SerialOpenFailure::Kind;

// Each text is one format with its values, so that the window can show it in its language (the
// formats are listed in ui/language/UiText.cpp as well).
const char* const kNoDevice = QT_TRANSLATE_NOOP(
    "Form1", "%1 の機器が見つかりません。USB アダプターが外れているか、ポート番号が違います。\n%2");
const char* const kHeldBy = QT_TRANSLATE_NOOP(
    "Form1",
    "%1 は他のプログラムが使用中です。\n使用中のプログラム: %2（プロセス ID %3）\n"
    "そのプログラムの接続を切るか終了してから、もう一度接続してください。");
// This shorter form is used when no holder process is known.
const char* const kHeld =
    QT_TRANSLATE_NOOP("Form1",
                      "%1 は他のプログラムが使用中です。\n"
                      "そのプログラムの接続を切るか終了してから、もう一度接続してください。");
const char* const kNoPermission =
    QT_TRANSLATE_NOOP("Form1",
                      "%1 を開く権限がありません。\nユーザーを dialout グループに加えてください:\n"
                      "sudo adduser \"$USER\" dialout\nその後、ログインし直してください。");
const char* const kNotOpened = QT_TRANSLATE_NOOP("Form1", "%1 を開けませんでした: %2");
const char* const kNoPortExists = QT_TRANSLATE_NOOP("Form1", "存在するポートはありません。");
const char* const kPortsExisting = QT_TRANSLATE_NOOP("Form1", "存在するポート: %1");
const char* const kUnknownProgram = QT_TRANSLATE_NOOP("Form1", "不明なプログラム");

const char* const kPinged = QT_TRANSLATE_NOOP("Form1", "ping には応答しましたが、%1");
const char* const kLanRefused =
    QT_TRANSLATE_NOOP("Form1",
                      "%1 のポート 9999 が接続を拒否しました（待ち受けていません）。"
                      "コントローラーの LAN 機能か、アドレスを確かめてください。");
const char* const kLanNoAnswer =
    QT_TRANSLATE_NOOP("Form1",
                      "%1 のポート 9999 が %2 秒以内に応答しませんでした。"
                      "コントローラーの LAN 機能か、アドレスを確かめてください。");
const char* const kLanOther =
    QT_TRANSLATE_NOOP("Form1", "%1 のポート 9999 に接続できませんでした: %2");

// QT_TRANSLATE_NOOP only marks the text and leaves its bytes as they are, so this returns the
// format as written.
QString text(const char* format) {
    return QString::fromUtf8(format);
}

// "COM3（/dev/ttyUSB0）", or "COM3" when the number stands for no device.
QString portName(int number, const QString& device) {
    const QString com = QStringLiteral("COM%1").arg(number);
    // For example, number 3 with no device, or with the device "COM3", gives "COM3". A device of
    // "/dev/ttyUSB0" goes to serialPortLabel instead.
    if (device.isEmpty() || device == com) return com;
    return serialPortLabel(number, device);
}

// Ports numbered 1 and 4 give "COM1, COM4" inside kPortsExisting. An empty list gives
// kNoPortExists instead.
QString existingPortsText(const QList<SerialPortEntry>& ports) {
    if (ports.isEmpty()) return text(kNoPortExists);
    QStringList numbers;
    for (const SerialPortEntry& port : ports) numbers << QStringLiteral("COM%1").arg(port.number);
    return text(kPortsExisting).arg(numbers.join(QStringLiteral(", ")));
}

QString heldText(const QString& port, const SerialOpenFailure& failure) {
    // A pid of zero or less means the holder is unknown, so the form without a name or pid is
    // used.
    if (failure.holderPid <= 0) return text(kHeld).arg(port);
    // When the pid is known but the name is empty, the unknown-program text stands in for the
    // name.
    const QString name = failure.holderName.isEmpty() ? text(kUnknownProgram) : failure.holderName;
    return text(kHeldBy).arg(port, name, QString::number(failure.holderPid));
}

}  // namespace

QString serialPortLabel(int number, const QString& device) {
    // The multi-argument arg() fills %1 and %2 in one pass, so a device name that contains "%2" is
    // not filled in again.
    return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "COM%1（%2）"))
        .arg(QString::number(number), device);
}

QString serialOpenAdvice(int portNumber, const SerialOpenFailure& failure,
                         const QList<SerialPortEntry>& existingPorts) {
    const QString port = portName(portNumber, failure.device);
    switch (failure.kind) {
        // None gives empty advice, and the caller then shows its line alone.
        case Kind::None:
            return {};
        case Kind::Missing:
            return text(kNoDevice).arg(port, existingPortsText(existingPorts));
        case Kind::InUse:
            return heldText(port, failure);
        case Kind::NoPermission:
            return text(kNoPermission).arg(port);
        case Kind::Other:
            return text(kNotOpened).arg(port, failure.systemMessage);
    }
    // This is reached only by a kind value outside the enum.
    return {};
}

QString lanConnectAdvice(const QString& host, LanConnectFailure failure, double timeLimitMs,
                         bool pingAnswered, const QString& systemMessage) {
    QString advice;
    switch (failure) {
        case LanConnectFailure::Refused:
            advice = text(kLanRefused).arg(host);
            break;
        case LanConnectFailure::NoAnswer:
            // A limit of 5000 ms is shown as "5".
            advice = text(kLanNoAnswer).arg(host, QString::number(timeLimitMs / 1000.0));
            break;
        case LanConnectFailure::Other:
            advice = text(kLanOther).arg(host, systemMessage);
            break;
    }
    // When the address answered a ping, the chosen advice becomes the %1 of kPinged.
    return pingAnswered ? text(kPinged).arg(advice) : advice;
}

}  // namespace qx
