"""The editor's results window, read through the accessibility bus as a teacher's screen reader reads it.

The editor is started on the desktop, "Тест → Резултати…" opened, the
folder given in the toolkit's folder chooser, and the two tables, the
pupils' and the questions', read cell by cell.
"""

from desktop_session import wait_for as wait_plainly


def wait_for(what, probe, timeout):
    """Waits for probe(); a control replaced while it was read is looked up again."""
    from gi.repository import GLib

    def guarded():
        try:
            return probe()
        except GLib.Error:
            return None

    return wait_plainly(what, guarded, timeout=timeout, interval=0.1)

TITLE = "Марволин – резултати"
FOLDER_CHOOSER = "Папка с резултатите на учениците"
TABLES = ("Таблица на учениците", "Таблица на въпросите")


def walk(node, depth=0):
    if node is None or depth > 16:
        return
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child, depth + 1)


def named(node, role, name):
    return next((n for n in walk(node) if n.getRole() == role and n.name == name), None)


def press(pyatspi, node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() in ("press", "click"):
            actions.doAction(i)
            return
    raise AssertionError(f"{node.getRoleName()} {node.name!r} cannot be pressed")


def application(pyatspi, process):
    if process.poll() is not None:
        raise AssertionError(f"the editor ended (exit code {process.returncode})")
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                return app
        except Exception:  # an application that has ended, still listed for a moment  # noqa: BLE001
            continue
    return None


def top_level(pyatspi, process, role, name):
    app = application(pyatspi, process)
    if app is None:
        return None
    return next((w for w in app if w is not None and w.getRole() == role and w.name == name), None)


def rows_of(pyatspi, table):
    cells = table.queryTable()
    header = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    return [header] + [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(cells.nRows)]


def choose_folder(pyatspi, process, folder, timeout):
    """Types the folder into the chooser and takes it with its default button, whatever its language."""
    chooser = wait_for("the folder chooser", lambda: top_level(pyatspi, process, pyatspi.ROLE_DIALOG, FOLDER_CHOOSER),
                       timeout=timeout)
    field = next(n for n in walk(chooser) if n.getRole() == pyatspi.ROLE_TEXT)
    field.queryEditableText().setTextContents(str(folder))
    wait_for("the folder chooser to hold the folder", lambda: field.queryText().getText(0, -1) == str(folder),
             timeout=timeout)
    default = [n for n in walk(chooser)
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.getState().contains(pyatspi.STATE_IS_DEFAULT)]
    if len(default) != 1:
        raise AssertionError(f"the folder chooser has {len(default)} default buttons")
    press(pyatspi, default[0])


def read_tables(pyatspi, session, editor, folder, environment, attempts, timeout):
    """The editor's two tables of the class in folder, once it shows `attempts` pupils."""
    process = session.start_program([str(editor)], environment)
    try:
        def menu_item():
            app = application(pyatspi, process)
            return app and named(app, pyatspi.ROLE_MENU_ITEM, "Резултати…")

        menu = wait_for("the editor's menu item 'Резултати…'", menu_item, timeout=timeout)
        press(pyatspi, menu)
        window = wait_for("the results window", lambda: top_level(pyatspi, process, pyatspi.ROLE_FILLER, TITLE) or
                          top_level(pyatspi, process, pyatspi.ROLE_FRAME, TITLE) or
                          top_level(pyatspi, process, pyatspi.ROLE_DIALOG, TITLE), timeout=timeout)
        press(pyatspi, named(window, pyatspi.ROLE_PUSH_BUTTON, "Папка с резултати…"))
        choose_folder(pyatspi, process, folder, timeout)

        def filled():
            table = named(window, pyatspi.ROLE_TABLE, TABLES[0])
            return table is not None and table.queryTable().nRows == attempts

        wait_for(f"the editor's table of {attempts} pupils", filled, timeout=timeout)
        return [rows_of(pyatspi, named(window, pyatspi.ROLE_TABLE, name)) for name in TABLES]
    finally:
        process.terminate()
        process.wait(timeout=30)
