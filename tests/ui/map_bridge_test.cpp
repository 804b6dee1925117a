#include "ui/bridge_desk.h"
#include "ui/page_bridge.h"
#include "ui/theme.h"

#include <QApplication>
#include <QWebEngineProfile>

#include <csignal>

using namespace pinmora;

class MapBridgeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawingComesBeforeThePointerAndWhatWasAsked();
    void reloadBeginsAnew();
    void anotherOriginGetsNothing();
    void crashedPageCanBeLoadedAgain();
    void viewMayGoAtAnyTime();
    void withoutAPageNothingIsKept();
    void looksAsTheDesktopDoes();
    void oneProfileForAllPages();
    void origins_data();
    void origins();
};

void MapBridgeTest::drawingComesBeforeThePointerAndWhatWasAsked() {
    BridgeDesk desk;
    desk.load();
    desk.view.publish("controlObj");
    desk.view.evaluate("movePointer('early')");
    desk.view.evaluate("movePointer('early')");
    desk.view.feed("lost");
    desk.arrive(1);
    desk.view.feed(R"({"text":"</script>)"
                   "\u2028'\\\"}");
    QTRY_COMPARE(desk.heard().size(), 5);
    const QStringList heard = desk.heard();
    QVERIFY(heard[0].startsWith(QStringLiteral("feed {\"accent\"")));
    QCOMPARE(heard[1], QStringLiteral("feed {\"kind\":\"drawing\"}"));
    QCOMPARE(heard[2], QStringLiteral("movePointer 1"));
    QCOMPARE(heard[3], QStringLiteral("movePointer early"));
    QCOMPARE(heard[4], QStringLiteral("feed {\"text\":\"</script>\u2028'\\\"}"));
}

void MapBridgeTest::reloadBeginsAnew() {
    BridgeDesk desk;
    desk.start();
    for (int load = 2; load <= 4; ++load) {
        desk.ask(QStringLiteral("setTimeout(() => location.reload()), 0"));
        desk.arrive(load);
        QCOMPARE(desk.loads, load);
        QTRY_COMPARE(desk.heard().size(), 3); // and none twice
        QCOMPARE(desk.heard().last(), QStringLiteral("movePointer %1").arg(load));
        QVERIFY(desk.saysTheLast());
    }
    desk.widget->loadAgain();
    desk.arrive(5);
    QTRY_COMPARE(desk.heard().size(), 3);
    QCOMPARE(desk.calls.size(), 0U);
}

void MapBridgeTest::anotherOriginGetsNothing() {
    BridgeDesk desk;
    desk.server.pages["/other"] = listener + R"(<script>
        heard.push(typeof window.controlObj, typeof window.qt, typeof window.QWebChannel);
        document.dispatchEvent(new CustomEvent("pinmora-call", { detail: "string newMarker x" }));
    </script>)";
    desk.start();
    const QString there = desk.server.origin("localhost") + QStringLiteral("/other");
    desk.ask(QStringLiteral("setTimeout(() => location.replace('%1')), 0").arg(there));
    desk.arrive(2);
    QCOMPARE(desk.page().url(), QUrl(there));
    desk.view.evaluate("movePointer(47,8,'secret')");
    desk.view.feed("secret");
    desk.ask(QStringLiteral("document.dispatchEvent(new CustomEvent('pinmora-call', "
                            "{detail: 'string newMarker y'})), 0"));
    QCOMPARE(desk.heard(), QStringList(3, QStringLiteral("undefined")));
    QCOMPARE(desk.loads, 1);
    desk.ask(QStringLiteral("setTimeout(() => location.replace('%1/map')), 0")
                 .arg(desk.server.origin()));
    desk.arrive(3);
    QCOMPARE(desk.loads, 2);
    QVERIFY(desk.saysTheLast());
    QCOMPARE(desk.calls.size(), 0U);
    QTRY_COMPARE(desk.heard().size(), 3);
}

void MapBridgeTest::crashedPageCanBeLoadedAgain() {
    BridgeDesk desk;
    desk.start();
    QVERIFY(desk.finished->takeLast().first().toBool());
    ::kill(static_cast<pid_t>(desk.page().renderProcessPid()), SIGKILL);
    desk.arrive(1);
    QVERIFY(!desk.finished->takeLast().first().toBool());
    desk.view.evaluate("movePointer('to nobody')");
    desk.widget->loadAgain();
    desk.arrive(1);
    QVERIFY(desk.finished->takeLast().first().toBool());
    QTRY_COMPARE(desk.heard().size(), 3);
    QCOMPARE(desk.heard().last(), QStringLiteral("movePointer 2"));
    QVERIFY(desk.saysTheLast());
}

/// As when the program ends while a page is being loaded, comes up, or speaks.
void MapBridgeTest::viewMayGoAtAnyTime() {
    BridgeDesk desk("<script>setInterval(() => controlObj.newMarker(1))</script>");
    for (int turns = 0; turns < 2000; turns = turns * 2 + 1) {
        desk.load();
        desk.view.publish("controlObj");
        for (int turn = 0; turn < turns; ++turn) {
            QCoreApplication::processEvents();
        }
        desk.view.feed("on its way");
        desk.make();
    }
    desk.loads = 0;
    desk.start();
    QCOMPARE(desk.loads, 1);
    QTRY_VERIFY(!desk.calls.empty());
}

void MapBridgeTest::withoutAPageNothingIsKept() {
    BridgeDesk desk;
    desk.view.publish("controlObj");
    desk.view.evaluate("movePointer('before')");
    desk.view.load({.address = "http://127.0.0.1:1/map"});
    desk.view.evaluate("movePointer('meanwhile')");
    desk.arrive(1);
    QVERIFY(!desk.finished->takeLast().first().toBool());
    QCOMPARE(desk.loads, 0);
    desk.load();
    desk.arrive(1);
    QTRY_COMPARE(desk.heard().size(), 3);
    QCOMPARE(desk.heard().last(), QStringLiteral("movePointer 1"));
}

void MapBridgeTest::looksAsTheDesktopDoes() {
    BridgeDesk desk;
    desk.start();
    const auto look = [&desk](qsizetype number) {
        const QStringList looks = desk.heard().filter(QStringLiteral("\"look\""));
        return looks.value(number);
    };
    applyColours(*qApp, Appearance::Dark);
    QTRY_VERIFY(look(1).contains(QStringLiteral("\"dark\":true")));
    QVERIFY(look(1).contains(QStringLiteral("\"window\":\"#24272b\"")));
    applyColours(*qApp, Appearance::Light);
    QTRY_VERIFY(look(2).contains(QStringLiteral("\"dark\":false")));
}

void MapBridgeTest::oneProfileForAllPages() {
    BridgeDesk one;
    BridgeDesk two;
    QCOMPARE(one.page().profile(), two.page().profile());
    two.start();
    one.start();
    QVERIFY2(one.server.lastAgent.startsWith("Pinmora/"), one.server.lastAgent.constData());
    QVERIFY(!one.page().profile()->isOffTheRecord());
    two.calls.clear();
    QVERIFY(one.saysTheLast());
    QCOMPARE(two.calls.size(), 0U);
}

void MapBridgeTest::origins_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("origin");
    const auto row = [](const char *address, const char *origin) {
        QTest::newRow(address) << QString::fromUtf8(address) << QString::fromUtf8(origin);
    };
    row("http://127.0.0.1:8080/maps/index3.php?w=434&h=400", "http://127.0.0.1:8080");
    row("HTTPS://Example.ORG:443/maps", "https://example.org");
    row("http://example.org:443", "http://example.org:443");
    row("http://user:word@example.org/a#b", "http://example.org");
    row("http://[::1]:80/", "http://[::1]");
    row("https://Zürich.example/", "https://xn--zrich-kva.example");
    row("file:///etc/passwd", "");
    row("blob:http://127.0.0.1:8080/1234", "");
    row("data:text/html,x", "");
    row("about:blank", "");
    row("http:///maps", "");
    row("", "");
}

void MapBridgeTest::origins() {
    QFETCH(QString, address);
    QTEST(originOf(QUrl(address)), "origin");
}

QTEST_MAIN(MapBridgeTest)
#include "map_bridge_test.moc"
