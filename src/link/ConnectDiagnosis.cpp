#include "link/ConnectDiagnosis.h"

#include <QStringList>

namespace qx {

namespace {

using Kind = SerialOpenFailure::Kind;

// "COM3 (/dev/ttyUSB0)", or "COM3" when the number stands for no device.
QString portName(int number, const QString& device) {
    const QString com = QStringLiteral("COM%1").arg(number);
    if (device.isEmpty() || device == com) return com;
    return QStringLiteral("%1（%2）").arg(com, device);
}

QString existingPortsText(const QList<SerialPortEntry>& ports) {
    if (ports.isEmpty()) return QStringLiteral("存在するポートはありません。");
    QStringList numbers;
    for (const SerialPortEntry& port : ports) numbers << QStringLiteral("COM%1").arg(port.number);
    return QStringLiteral("存在するポート: ") + numbers.join(QStringLiteral(", "));
}

QString holderText(const SerialOpenFailure& failure) {
    if (failure.holderPid <= 0) return {};
    const QString name =
        failure.holderName.isEmpty() ? QStringLiteral("不明なプログラム") : failure.holderName;
    return QStringLiteral("使用中のプログラム: %1（プロセス ID %2）\n")
        .arg(name)
        .arg(failure.holderPid);
}

}  // namespace

QString serialOpenAdvice(int portNumber, const SerialOpenFailure& failure,
                         const QList<SerialPortEntry>& existingPorts) {
    const QString port = portName(portNumber, failure.device);
    switch (failure.kind) {
        case Kind::None:
            return {};
        case Kind::Missing:
            return QStringLiteral(
                       "%1 の機器が見つかりません。USB アダプターが外れているか、"
                       "ポート番号が違います。\n%2")
                .arg(port, existingPortsText(existingPorts));
        case Kind::InUse:
            return QStringLiteral(
                       "%1 は他のプログラムが使用中です。\n%2"
                       "そのプログラムの接続を切るか終了してから、もう一度接続して"
                       "ください。")
                .arg(port, holderText(failure));
        case Kind::NoPermission:
            return QStringLiteral(
                       "%1 を開く権限がありません。\nユーザーを dialout グループに"
                       "加えてください:\nsudo adduser \"$USER\" dialout\n"
                       "その後、ログインし直してください。")
                .arg(port);
        case Kind::Other:
            return QStringLiteral("%1 を開けませんでした: %2").arg(port, failure.systemMessage);
    }
    return {};
}

QString lanConnectAdvice(const QString& host, LanConnectFailure failure, double timeLimitMs,
                         bool pingAnswered, const QString& systemMessage) {
    const QString address = QStringLiteral("%1 のポート 9999").arg(host);
    const QString pinged = pingAnswered ? QStringLiteral("ping には応答しましたが、") : QString();
    switch (failure) {
        case LanConnectFailure::Refused:
            return QStringLiteral(
                       "%1%2 が接続を拒否しました（待ち受けていません）。"
                       "コントローラーの LAN 機能か、アドレスを確かめてください。")
                .arg(pinged, address);
        case LanConnectFailure::NoAnswer:
            return QStringLiteral(
                       "%1%2 が %3 秒以内に応答しませんでした。"
                       "コントローラーの LAN 機能か、アドレスを確かめてください。")
                .arg(pinged, address)
                .arg(timeLimitMs / 1000.0);
        case LanConnectFailure::Other:
            return QStringLiteral("%1%2 に接続できませんでした: %3")
                .arg(pinged, address, systemMessage);
    }
    return {};
}

}  // namespace qx
