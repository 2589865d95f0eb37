#include "camino.h"

#include "pantalla.h"
#include "pantallas.h"
#include "solucion_etapa.h"

namespace {

// Every window of the program.
const char* const todas[] = {
    "FrmPrinc", "frmExpEj1", "frmExpEj2", "frmAcerca", "frmDfPb1", "frmDfPb2",
    "frmEtapa1", "frmRes_1", "frmEt1B", "frmEtapa2", "frmRes_2", "frmEt2B",
    "frmEtapa3", "frmRes_3", "frmEt3B", "FrmOpt", "frmResGlo",
};

const char* nombreEstado(int e) {
    static const char* const n[] = {"not created", "hidden", "in view", "minimised"};
    return n[e];
}

}  // namespace

void Camino::SetUp() {
    PruebaVentanas::SetUp();
    registrarPantallas(*registro);
    for (const char* id : todas) {
        esperado[QString::fromLatin1(id)] = N;
        cargasEsperadas[QString::fromLatin1(id)] = 0;
    }
}

void Camino::tras(const char* paso, Cambios cambios, int pitidos) {
    SCOPED_TRACE(paso);
    for (const auto& [id, estado] : cambios) {
        const QString clave = QString::fromLatin1(id);
        ASSERT_TRUE(esperado.count(clave)) << id;
        if (esperado[clave] == N && estado != N)
            ++cargasEsperadas[clave];
        esperado[clave] = estado;
    }
    pitidosEsperados += pitidos;

    for (const auto& [id, estado] : esperado) {
        const QWidget* w = registro->ventana(id);
        Estado real = N;
        if (w)
            real = !w->isVisible() ? O : minimizada(w) ? M : V;
        EXPECT_EQ(nombreEstado(real), std::string(nombreEstado(estado))) << id.toStdString();
        if (real == V && estado == V && qobject_cast<const Ventana*>(w)->abreMaximizada()) {
            EXPECT_TRUE(maximizada(w)) << id.toStdString() << " in view but not maximised";
        }
        EXPECT_EQ(registro->cargas(id), cargasEsperadas[id]) << "loads of " << id.toStdString();
    }
    EXPECT_EQ(dialogos.beeps, pitidosEsperados) << "beeps";
    EXPECT_TRUE(dialogos.siNo.empty()) << "a Yes/No answer was not asked for";
    EXPECT_TRUE(dialogos.textos.empty()) << "a typed answer was not asked for";
}

QWidget* Camino::en(const char* id, const QString& control) const {
    QWidget* c = buscar(v(id), control);
    EXPECT_NE(c, nullptr) << id << ": " << control.toStdString();
    return c;
}

void Camino::derecho(const char* id) {
    QWidget* w = v(id);
    QWidget* area = buscar(w, QStringLiteral("lblPrueba"));
    ASSERT_TRUE(w && area) << id;
    // The first point of a coarse grid where the background area is on top.
    for (int y = 10; y < w->height(); y += 8)
        for (int x = 10; x < w->width(); x += 8)
            if (w->childAt(x, y) == area) {
                presionarEn(w, QPoint(x, y), Qt::RightButton);
                return;
            }
    ADD_FAILURE() << id << ": no background to press on";
}

void Camino::marcar(const char* id, const QString& control) {
    QWidget* c = en(id, control);
    if (!c)
        return;
    const bool antes = static_cast<QAbstractButton*>(c)->isChecked();
    presionar(c, Qt::LeftButton, QPoint(6, c->height() / 2));
    EXPECT_NE(static_cast<QAbstractButton*>(c)->isChecked(), antes) << id << ": " << control.toStdString();
}

double Camino::pagina(const char* id) const {
    auto* p = qobject_cast<Pantalla*>(v(id));
    EXPECT_NE(p, nullptr) << id;
    return p ? p->pagina : -1;
}

SolucionEtapa* Camino::solucion(const char* id) const { return qobject_cast<SolucionEtapa*>(v(id)); }

int Camino::puntoMasAlto(const char* id) const {
    int mejor = 0;
    for (int k = 1; k <= 20; ++k) {
        QWidget* p = en(id, nombre("lblPunto", k));
        EXPECT_TRUE(visible(p)) << id << " point " << k;
        if (!mejor || p->y() < en(id, nombre("lblPunto", mejor))->y())
            mejor = k;
    }
    return mejor;
}

void Camino::abrirEjemplo1() {
    registro->mostrar(QStringLiteral("FrmPrinc"));
    tras("start-up", {{"FrmPrinc", V}, {"frmDfPb1", O}, {"frmDfPb2", O}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    tras("Resolver Ejemplo 1", {{"FrmPrinc", O}, {"frmDfPb1", V}});
    EXPECT_EQ(pagina("frmDfPb1"), 0);
}

void Camino::enunciadoBien() {
    for (int i : {2, 4, 6, 7, 12})
        marcar("frmDfPb1", nombre("FV", i));
    adelante("frmDfPb1");
    tras("true expressions right", {});
    EXPECT_EQ(pagina("frmDfPb1"), 2);
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblTrue")));

    derecho("frmDfPb1");
    tras("on to the equations quiz", {});
    EXPECT_EQ(pagina("frmDfPb1"), 4);
    for (int i : {3, 4})
        marcar("frmDfPb1", nombre("chkRel", i));
    adelante("frmDfPb1");
    tras("independent equations right", {});
    EXPECT_EQ(pagina("frmDfPb1"), 6);

    dialogos.escribir(QStringLiteral("2"));
    adelante("frmDfPb1");
    tras("two degrees of freedom", {});
    EXPECT_EQ(pagina("frmDfPb1"), 7);
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblTrue")));

    adelante("frmDfPb1");
    tras("on to stage 1", {{"frmDfPb1", O}, {"frmEtapa1", V}});
}

void Camino::etapaBien(int n) {
    static const int funCorrecta[] = {2, 4, 5}, limCorrecta[] = {2, 3, 1};
    const QByteArray id = QStringLiteral("frmEtapa%1").arg(n).toLatin1();
    const QByteArray res = QStringLiteral("frmRes_%1").arg(n).toLatin1();
    const QByteArray sol = QStringLiteral("frmEt%1B").arg(n).toLatin1();
    const char* e = id.constData();

    // The stage-order question comes at the panel timer's first tick.
    dialogos.escribir(QString::number(n));
    disparar(v(e), QStringLiteral("tmrTimer"));
    tras("stage-order question", {});
    EXPECT_TRUE(seVe(e, QStringLiteral("lblTrue")));
    if (n == 2) {
        EXPECT_EQ(pagina(e), 1);  // the screen moved on by itself
    } else {
        EXPECT_EQ(pagina(e), 0);
        derecho(e);
        tras("objective-function question", {});
        EXPECT_EQ(pagina(e), 1);
    }

    marcar(e, nombre("optFun", funCorrecta[n - 1]));
    adelante(e);
    tras("objective function right: its alternatives", {{e, M}, {res.constData(), V}});
    EXPECT_EQ(pagina(e), 3);
    salir(res.constData());
    tras("back from the alternatives", {{e, V}, {res.constData(), O}});

    adelante(e);
    EXPECT_EQ(pagina(e), 4);
    marcar(e, nombre("optLim", limCorrecta[n - 1]));
    adelante(e);
    tras("variable limits right", {});
    EXPECT_EQ(pagina(e), 6);
    adelante(e);
    tras("equation summary", {});
    EXPECT_EQ(pagina(e), 7);
    derecho(e);
    tras("on to the stage's solution", {{e, O}, {sol.constData(), V}});
    EXPECT_EQ(pagina(e), 7);
}
