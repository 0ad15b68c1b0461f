// The language follows the player's settings as the desktop passes them: LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG, and English where the game does not speak the language asked for. Each row starts a program that
// chooses as the game does, in the environment of the row.
#include <QProcess>
#include <QtTest>

class TestLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    void followsTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("language");  // empty: English
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LANG, Brazil") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
        // Portuguese is written one way in Brazil and another in Portugal and the other countries that speak it.
        // A bare "pt" is Portugal's, as gettext, whose LANGUAGE names it, reads it; Qt would take it for Brazil's.
        QTest::newRow("LANG, Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_PT";
        QTest::newRow("LANG, Angola") << QStringList{"LANG=pt_AO.UTF-8"} << "pt_PT";
        QTest::newRow("LANGUAGE, Portuguese") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pt"} << "pt_PT";
        QTest::newRow("LANGUAGE, Brazilian before Portuguese")
            << QStringList{"LANG=pt_PT.UTF-8", "LANGUAGE=pt_BR:pt"} << "pt_BR";
        QTest::newRow("LANGUAGE, Portuguese before Brazilian") << QStringList{"LANGUAGE=pt:pt_BR"} << "pt_PT";
        // Serbian is written in Cyrillic where no script is named.
        QTest::newRow("LANG, Serbia") << QStringList{"LANG=sr_RS.UTF-8"} << "sr";
        // Punjabi is the game's in Gurmukhi, India's script; Pakistan writes it in Shahmukhi, which the game
        // lacks, and takes the next language of its list.
        QTest::newRow("LANG, Punjabi in India") << QStringList{"LANG=pa_IN.UTF-8"} << "pa";
        QTest::newRow("LANGUAGE, Punjabi") << QStringList{"LANGUAGE=pa"} << "pa";
        QTest::newRow("LANG, Punjabi in Pakistan") << QStringList{"LANG=pa_PK.UTF-8"} << "";
        QTest::newRow("LANGUAGE, Shahmukhi before German") << QStringList{"LANGUAGE=pa_PK:de"} << "de";
        QTest::newRow("LANGUAGE, Shahmukhi before Gurmukhi") << QStringList{"LANGUAGE=pa_Arab:pa_IN"} << "pa";
        // Chinese comes in two scripts, and neither may stand in for the other.
        QTest::newRow("LANG, Taiwan") << QStringList{"LANG=zh_TW.UTF-8"} << "zh_TW";
        QTest::newRow("LANG, China") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("LANGUAGE, Traditional Chinese") << QStringList{"LANG=zh_CN.UTF-8", "LANGUAGE=zh_TW"} << "zh_TW";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"} << "pl";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=pl_PL.UTF-8", "LC_ALL=ru_RU.UTF-8"} << "ru";
        QTest::newRow("LANGUAGE before LC_ALL") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANGUAGE=nl:de"} << "nl";
        QTest::newRow("LANGUAGE, a language the game lacks first")
            << QStringList{"LANG=is_IS.UTF-8", "LANGUAGE=is:it"} << "it";
        QTest::newRow("LANGUAGE, English first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "";
        QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << "";
        QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << "";
        QTest::newRow("a language the game lacks") << QStringList{"LANG=is_IS.UTF-8"} << "";
        QTest::newRow("nothing set") << QStringList{} << "";
    }
    void followsTheEnvironment()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, language);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        for (const QString& setting : settings)
            environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(ZENKLE_LANGUAGE_PROBE), {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), language);
        // The translation is the one for that language, and English when there is none.
        if (language.isEmpty())
            QCOMPARE(lines.value(1), "&Game");
        else
            QVERIFY2(lines.value(1) != "&Game", qPrintable(lines.value(1)));
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
