/*
 * Turns a traffic record into the text of each monitor column and joins those texts into one
 * tab-separated line. The table model and the copied or saved text share these functions, so both
 * show the same words.
 */
#include "link/TrafficText.h"

#include <QStringList>

namespace qx {

namespace {

// Printable ASCII only, 0x20 to 0x7E; DEL at 0x7F and everything else count as invisible.
bool isVisible(char16_t c) {
    return c >= 0x20 && c < 0x7F;
}

bool isReply(TrafficEvent event) {
    return event == TrafficEvent::Received || event == TrafficEvent::Rejected;
}

}  // namespace

// Each invisible character becomes its code in at least two uppercase hex digits in angle
// brackets: a carriage return 0x0D gives "<0D>", and a character above 0xFF keeps all its digits,
// e.g. 0x3042 gives "<3042>".
QString visibleControlCharacters(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (isVisible(c.unicode()))
            shown += c;
        else
            shown += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    }
    return shown;
}

bool isToolWords(TrafficEvent event) {
    return event == TrafficEvent::Diagnosis || event == TrafficEvent::Note;
}

// Only line feeds are replaced; a carriage return stays in the text.
QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString linkName(Link link) {
    return link == Link::Serial ? QStringLiteral(QT_TRANSLATE_NOOP("Form1", "シリアル"))
                                : QStringLiteral("LAN");
}

QString eventName(TrafficEvent event) {
    switch (event) {
        case TrafficEvent::Connect:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "接続"));
        case TrafficEvent::Close:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "切断"));
        case TrafficEvent::Sent:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "送信"));
        case TrafficEvent::Received:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "受信"));
        case TrafficEvent::Rejected:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "受信(範囲外)"));
        case TrafficEvent::Dropped:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "破棄"));
        case TrafficEvent::LostAfterHash:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "破棄(#の後)"));
        case TrafficEvent::Diagnosis:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "診断"));
        case TrafficEvent::Note:
            return QStringLiteral(QT_TRANSLATE_NOOP("Form1", "記録"));
    }
    return {};
}

QString wireText(const TrafficRecord& record) {
    if (isToolWords(record.event)) return oneLine(record.text);
    const QString shown = visibleControlCharacters(record.text);
    // Received and Rejected records store their text without the closing "#", so it is put back
    // for display; sent and dropped text is shown as stored.
    return isReply(record.event) ? shown + QLatin1Char('#') : shown;
}

QString queryIndexText(const TrafficRecord& record) {
    // -1 marks records that carry no index, and they show an empty cell.
    return record.queryIndex < 0 ? QString() : QString::number(record.queryIndex);
}

QString destinationText(const TrafficRecord& record) {
    // Only a received reply fills the destination column; an empty destination there shows "(なし)"
    // instead of a blank.
    if (record.event != TrafficEvent::Received) return {};
    return record.destination.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Form1", "(なし)"))
                                        : record.destination;
}

QString trafficRowText(const TrafficRow& row) {
    return QStringList{QString::number(qRound64(row.atMs)), linkName(row.record.link),
                       eventName(row.record.event),         wireText(row.record),
                       queryIndexText(row.record),          destinationText(row.record)}
        .join(QLatin1Char('\t'));
}

}  // namespace qx
