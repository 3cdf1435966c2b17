#pragma once
#include "DokumanTest.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"

#include <QSqlError>
#include <QSqlQuery>

// An in-force document of PR/KAL (steps 10 P1, 20 P2, 35 P3) with text and binary content, and the
// request right for P4 (who is no step's person) and P1.
class RevizyonTest : public DokumanTest
{
protected:
    void SetUp() override
    {
        DokumanTest::SetUp();
        ornekKur();
        for (const char* sicil : {"P1", "P4"})
            sql(QStringLiteral(
                    "INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, TALEP, OKUMA, "
                    "YAZDIR) VALUES ('PR', 'KAL', '%1', 1, 1, 0)")
                    .arg(QLatin1String(sicil)));
    }
    // A request of `kim` on the document, written as the request window does.
    int talepAc(int dokumanId, const QString& kim = QStringLiteral("P4"),
                const QString& neden = QStringLiteral("madde 4 değişti"))
    {
        dokuman::RevizyonTalebi t;
        t.dokumanId = dokumanId;
        t.sicilNo = kim;
        t.revizyonNedeni = neden;
        const dokuman::IslemSonucu s = dokuman::revizyonTalebiAc(t);
        EXPECT_TRUE(s.tamam) << s.mesaj.toStdString();
        return s.id;
    }
    // Every byte value, so that a copy that is not byte for byte shows.
    static QByteArray ikili(char tohum)
    {
        QByteArray b;
        for (int i = 0; i < 512; ++i)
            b.append(char((i * 7 + tohum) & 0xff));
        return b;
    }
    int yururlukteDokuman(const QString& kod = QStringLiteral("D-1"), int format = 0,
                          const QString& tip = QStringLiteral("PR"))
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
        q.prepare(QStringLiteral(
            "INSERT INTO DOKUMANLAR (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
            "REVIZYONTARIHI, REVIZYONNO, FORMAT, YURURLUK, IPTAL, SURECNO, SURECSICILNO, SONRAKISURECNO, "
            "DOKUMAN, DIAGRAM, OZELKODI, ACIKLAMA) VALUES (:K, :T, 'KAL', 'Eski Ad', '2025-01-01', "
            "'2025-06-01', 3, :F, 1, 0, 35, 'P3', -1, 'eski metin İÇERİK', :D, 'OZ1', 'açıklama') RETURNING "
            "ID"));
        q.bindValue(QStringLiteral(":K"), kod);
        q.bindValue(QStringLiteral(":T"), tip);
        q.bindValue(QStringLiteral(":F"), format);
        q.bindValue(QStringLiteral(":D"), ikili(1));
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        return q.value(0).toInt();
    }
    QByteArray bayt(const QString& sorgu)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
        EXPECT_TRUE(q.exec(sorgu) && q.next()) << sorgu.toStdString();
        return q.value(0).toByteArray();
    }
    int sayi(const QString& sorgu) { return deger(sorgu).toInt(); }
};
