/*
 * Cuts a script into statements in one pass over its characters, gathering text until the current
 * terminator turns up outside quotes and comments. Each gathered piece is trimmed and checked:
 * client-side SET commands are taken out, and the rest joins the result in script order. The
 * terminator is state of the pass, so a SET TERM governs the text that follows it.
 */
#include "SqlScript.h"

#include <QRegularExpression>

namespace kivra::db
{

namespace
{

// Handles a client-side SET command; returns true when the statement was one.
bool clientCommand(const QString& statement, QString& terminator)
{
    // The terminator in force is already cut off here: with ";" in force, "SET TERM ^ ;" arrives
    // as "SET TERM ^" and captures "^".
    static const QRegularExpression setTerm(QStringLiteral(R"(^SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression otherSet(QStringLiteral(R"(^SET\s+(SQL\s+DIALECT|NAMES|AUTODDL)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = setTerm.match(statement);
    if (m.hasMatch()) {
        terminator = m.captured(1);
        return true;
    }
    return otherSet.match(statement).hasMatch();
}

} // namespace

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;

    auto finish = [&]() {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty() || clientCommand(statement, terminator)) return;
        static const QRegularExpression commit(QStringLiteral(R"(^COMMIT(\s+WORK)?$)"),
                                               QRegularExpression::CaseInsensitiveOption);
        statements << (commit.match(statement).hasMatch() ? QStringLiteral("COMMIT") : statement);
    };

    while (i < n) {
        const QChar c = script.at(i);
        // The newline is left for the next turn, so the words before and after a line comment stay
        // apart.
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const qsizetype end = script.indexOf(u'\n', i);
            i = end < 0 ? n : end;
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            // Comments inside a statement body are kept; between statements they are dropped.
            if (!current.trimmed().isEmpty()) current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        // Quoted text is copied whole, so a terminator or comment mark inside it does not count. A
        // doubled quote stays inside: 'it''s;' is one literal. An unclosed quote takes the rest of
        // the script.
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (script.at(j) == c) {
                    if (j + 1 < n && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype stop = qMin(j + 1, n);
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (script.mid(i, terminator.size()) == terminator) {
            finish();
            i += terminator.size();
            continue;
        }
        current += c;
        ++i;
    }
    // The last statement may come without a terminator.
    finish();
    return statements;
}

} // namespace kivra::db
