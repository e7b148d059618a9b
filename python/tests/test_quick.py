"""The QML module Htmlbtns in a Python program: PyQt6's QML engine loads it
from its import path (QML2_IMPORT_PATH, as scripts/test-python.sh sets it)."""

from PyQt6.QtCore import QObject, QUrl
from PyQt6.QtQml import QQmlApplicationEngine

WINDOW = """
import QtQuick
import QtQuick.Window
import Htmlbtns

Window {
    width: 320
    height: 100
    MarkupCheckBox {
        objectName: "box"
        caption: "<B>Bold</B> and <A href=\\"more\\">more</A>"
    }
    MarkupText {
        objectName: "caption"
        y: 50
        text: "<I>plain</I> words"
    }
}
"""


def test_a_qml_file_that_imports_htmlbtns_loads_its_items(app, tmp_path):
    source = tmp_path / "window.qml"
    source.write_text(WINDOW)
    engine = QQmlApplicationEngine()
    warnings = []
    engine.warnings.connect(lambda errors: warnings.extend(e.toString() for e in errors))
    engine.load(QUrl.fromLocalFile(str(source)))
    assert engine.rootObjects(), warnings
    window = engine.rootObjects()[0]
    box = window.findChild(QObject, "box")
    assert box.property("text") == "Bold and more"
    caption = window.findChild(QObject, "caption")
    assert caption.property("plainText") == "plain words"
    assert caption.property("implicitWidth") > 0
    assert not warnings
