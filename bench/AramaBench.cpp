// Times 10,000 mixed lookups on an embedded company database built from the real scripts, with the engine in
// Classic mode as Kivra runs it, and the same lookup through the bare client API beside them: one
// transaction per call (what each lookup cost before lookups shared a standing read transaction) and one
// transaction for all calls (the floor).
#include "BenchVeritabani.h"
#include "commercial/TicariServisleri.h"
#include "quality/KaliteServisleri.h"
#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <ibase.h>

namespace
{
// SP_STOKCINSI through the bare client API, `adet` times; a transaction per call or one for all.
double bareMicroseconds(QSqlDatabase db, int adet, bool perCall)
{
    // The driver's handle variant holds the client library's own connection handle. The copy only
    // names that connection, which stays with db, so nothing here detaches it.
    isc_db_handle h = *static_cast<const isc_db_handle*>(db.driver()->handle().data());
    // Read-only, read committed. With rec_version a reader gets the newest committed version of a
    // row even while another transaction has an uncommitted change to it, and nowait makes a lock
    // conflict fail at once instead of blocking.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_nowait};
    ISC_STATUS_ARRAY st{};
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    // Prepare needs a running transaction, so one is started here in both modes.
    isc_start_transaction(st, &tr, 1, &h, short(sizeof tpb), tpb);
    isc_dsql_allocate_statement(st, &h, &stmt);
    // XSQLDA_LENGTH(1) is the size of a descriptor with room for one XSQLVAR. The structure holds
    // pointers, so the char buffers need pointer alignment.
    alignas(8) char outBuf[XSQLDA_LENGTH(1)] = {}, inBuf[XSQLDA_LENGTH(1)] = {};
    auto* out = reinterpret_cast<XSQLDA*>(outBuf);
    auto* in = reinterpret_cast<XSQLDA*>(inBuf);
    // Both fields must be set before prepare and describe: version gives the layout, and sqln
    // tells the library how many sqlvar entries it may fill.
    out->version = in->version = SQLDA_VERSION1;
    out->sqln = in->sqln = 1;
    isc_dsql_prepare(st, &tr, &stmt, 0, "EXECUTE PROCEDURE SP_STOKCINSI(?)", SQL_DIALECT_V6, out);
    isc_dsql_describe_bind(st, &stmt, SQL_DIALECT_V6, in);
    // SQL_VARYING data is a two-byte length followed by the characters, so "ST1" takes 2 + 3 bytes
    // and has no terminating zero.
    char value[2 + 64] = {};
    short null = 0, outNull = 0;
    const quint16 len = 3;
    std::memcpy(value, &len, 2);
    std::memcpy(value + 2, "ST1", 3);
    // The low bit marks the parameter as nullable, which makes the library read sqlind; the
    // indicator stays 0, so the value counts as present.
    in->sqlvar[0].sqltype = SQL_VARYING | 1;
    in->sqlvar[0].sqllen = len;
    in->sqlvar[0].sqldata = value;
    in->sqlvar[0].sqlind = &null;
    // For a varying column sqllen leaves out the two-byte length prefix, so the buffer has to be
    // larger than sqllen.
    std::vector<char> result(size_t(out->sqlvar[0].sqllen) + 8);
    out->sqlvar[0].sqldata = result.data();
    out->sqlvar[0].sqlind = &outNull;
    // The prepared statement outlives the transaction it was prepared in. Committing also sets tr
    // back to zero, as the start of a new transaction in the loop requires.
    if (perCall) isc_commit_transaction(st, &tr);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < adet; ++i) {
        if (perCall) isc_start_transaction(st, &tr, 1, &h, short(sizeof tpb), tpb);
        // A procedure run with EXECUTE PROCEDURE returns its single row straight into out, so
        // there is no cursor to open, fetch from or close.
        isc_dsql_execute2(st, &tr, &stmt, SQL_DIALECT_V6, in, out);
        if (perCall) isc_commit_transaction(st, &tr);
    }
    // Preparing lies outside the measured time. For 10,000 calls in 200 ms this gives 2e8 / 1e3 /
    // 10,000 = 20 us.
    const double us = timer.nsecsElapsed() / 1e3 / adet;
    isc_dsql_free_statement(st, &stmt, DSQL_drop);
    // With a transaction per call, the last pass of the loop has already committed.
    if (!perCall) isc_commit_transaction(st, &tr);
    return us;
}
} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name while QApplication is constructed, so it is set first; a value
    // from the environment wins.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Classic mode, as Kivra runs the embedded engine so that several of its programs share a database.
    const bool classic = kivra::db::useSharedEmbeddedEngine(dir.path() + QStringLiteral("/firebird"));
    // Declared after dir and so destroyed before it: the databases are let go before the folder is
    // removed.
    TDmo dmo;
    if (!benchVeritabani(dmo, dir.path())) return 1;
    QSqlQuery q(dmo.pData());
    // The lookups below ask for the codes inserted here. A row that is absent shows up as a lower
    // dolu and, at the end, as exit code 1.
    for (const char* s : {
             "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES ('1980-01-01', "
             "'S1', 'Ayşe', 'Yılmaz', "
             "'2020-01-01')",
             "INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')",
             "INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')",
             "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, DEVIR) VALUES ('ST1', 'Vida', 'AD', 5)",
             "INSERT INTO STOKHAREKET (STOKKODU, DEPOKODU, GIRENMIKTAR) VALUES ('ST1', 'D01', 7)",
             "INSERT INTO DEPOTANIMLARI VALUES ('D01', 'Ana Depo')",
             "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme')",
             "INSERT INTO BAKIMMAKINALARI (MAKINAKODU, MAKINATANIMI, URETIMPARABIRIMI) VALUES ('M1', 'Pres', "
             "'TL')",
             "INSERT INTO SURECTANIMLARI (SURECKODU, SURECTANIMI) VALUES ('SG1', 'Ana Süreçler')",
             "INSERT INTO DOFKOKTANIM VALUES ('K1', 'Eğitim')",
         })
        q.exec(QString::fromUtf8(s));

    constexpr int adet = 10000;
    // Counts the lookups that gave the expected answer, so a complete run ends with dolu equal to
    // adet.
    int dolu = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < adet; ++i) {
        // The ten cases take turns, 1,000 calls each, so no lookup runs twice in a row.
        switch (i % 10) {
        case 0:
            dolu += !ticariAramalari().StokCinsi(QStringLiteral("ST1")).isEmpty();
            break;
        case 1:
            dolu += !dmo.AdSoyadi(QStringLiteral("S1")).Adi.isEmpty();
            break;
        case 2:
            dolu += !ticariAramalari().MusteriAdi(QStringLiteral("C1")).isEmpty();
            break;
        case 3:
            dolu += ticariAramalari().StokBakiye(QStringLiteral("ST1")) > 0;
            break;
        case 4:
            dolu += !ticariAramalari().DepoTanimi(QStringLiteral("D01")).isEmpty();
            break;
        case 5:
            dolu += !kaliteAramalari().MakinaAdi(QStringLiteral("M1")).isEmpty();
            break;
        case 6:
            dolu += !dmo.Lokasyon(QStringLiteral("IST")).isEmpty();
            break;
        case 7:
            dolu += !dmo.SurecGrupTanimi(QStringLiteral("SG1")).isEmpty();
            break;
        case 8:
            dolu += !kaliteAramalari().DOFKok(QStringLiteral("K1")).isEmpty();
            break;
        // No stock card has this code. The empty answer is the right one and is counted, so the
        // cost of a miss is part of the average.
        default:
            dolu += ticariAramalari().StokCinsi(QStringLiteral("YOK")).isEmpty();
            break;
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("engine: %s\n", classic ? "Classic" : "default");
    // 500 ms for 10,000 lookups would print as 50 us per lookup and 20,000 lookups/s.
    std::printf("%d mixed lookups: %.1f ms, %.1f us per lookup, %.0f lookups/s (%d answered)\n", adet, ms,
                ms * 1000 / adet, adet / ms * 1000, dolu);
    const double eachOwn = bareMicroseconds(dmo.pData(), adet, true);
    const double oneForAll = bareMicroseconds(dmo.pData(), adet, false);
    std::printf("bare client API, one lookup: %.1f us with a transaction per call (%.0f/s), %.1f us in one "
                "transaction (%.0f/s)\n",
                eachOwn, 1e6 / eachOwn, oneForAll, 1e6 / oneForAll);
    // The exit code depends on the answers alone; the times are only printed.
    return dolu == adet ? 0 : 1;
}
