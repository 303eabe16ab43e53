"""Reads the running viewer as a screen reader does, through AT-SPI.

Run by Debian's own python3 (the one python3-pyatspi is installed for), on
the session bus of scripts/screen-reader-test.sh.
Usage: screen-reader-check.py check|dump
"""
import sys
import time

import pyatspi

TABS = ["Overview", "People", "Flag"]
# The long value the test folder's first country carries (see the shell script).
LONG_VALUE = "The " + "very " * 150 + "long motto"
# The roles a list of rows with columns comes with.
LISTS = (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE)
HEADERS = (pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_COLUMN_HEADER)


def wait_for(what, find, seconds=20.0):
    """Polls `find` until it returns something true; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.1)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    roles = role if isinstance(role, tuple) else (role,)
    for node in walk(root):
        if node.getRole() in roles and (name is None or node.name == name):
            return node
    return None


def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


def viewer():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "Kartavia":
            return app
    return None


def main_window():
    app = viewer()
    if app is None:
        return None
    for frame in children(app):
        if frame is not None and frame.name.startswith("Pellwick Kartavia - ["):
            return frame
    return None


def dump(node, depth=0, out=sys.stdout):
    states = [pyatspi.stateToString(s) for s in node.getState().getStates()
              if s in (pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED, pyatspi.STATE_FOCUSABLE,
                       pyatspi.STATE_SHOWING)]
    name = node.name if len(node.name) <= 60 else node.name[:57] + "..."
    actions = ""
    try:
        action = node.queryAction()
        actions = " actions=" + ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        pass
    out.write("%s%s %r [%s]%s\n" % ("  " * depth, node.getRoleName(), name, " ".join(states), actions))
    # The rows of a long list say nothing new: the first few stand for them.
    shown = children(node)
    for child in shown[:24]:
        if child is not None:
            dump(child, depth + 1, out)
    if len(shown) > 24:
        out.write("%s... %d more\n" % ("  " * (depth + 1), len(shown) - 24))



class Failed(Exception):
    pass


def fail(message):
    raise Failed(message)


def ok(message):
    print("PASS: " + message)


def cell_names(table):
    return [cell.name for cell in children(table) if cell is not None
            and cell.getRole() not in HEADERS]


def check_tab_row(frame):
    tab_list = wait_for("a page tab list", lambda: find(frame, pyatspi.ROLE_PAGE_TAB_LIST), 5)
    tabs = children(tab_list)
    names = [tab.name for tab in tabs]
    roles = {tab.getRole() for tab in tabs}
    if names != TABS or roles != {pyatspi.ROLE_PAGE_TAB}:
        fail("the tab row lists %r (roles %r), wanted the page tabs %r" % (names, roles, TABS))
    if [selected(tab) for tab in tabs] != [True, False, False]:
        fail("selected tabs: %r, wanted only the first" % [selected(tab) for tab in tabs])
    return "the tab row lists every tab by name, the first one selected"


def facts(frame):
    table = find(frame, LISTS, "Facts")
    if table is None:
        fail("no list named Facts")
    return table


def check_sub_field(frame):
    table = facts(frame)
    first_page = wait_for("the first tab's rows", lambda: "Capital" in cell_names(table) and cell_names(table))
    indented = [name for name in first_page if name != name.lstrip()]
    if "Land" not in first_page or indented:
        fail("the sub-field row is read as %r; rows with leading blanks: %r" % (first_page, indented))
    return "a sub-field row is read without its leading blanks"


def check_tree_header(frame):
    countries = find(frame, LISTS, "Countries")
    header = countries.getChildAtIndex(0) if countries is not None else None
    if header is None or header.getRole() not in HEADERS or header.name != "Countries":
        fail("the country tree's header is read as %r" % (header.name if header is not None else None))
    return "the country tree's header is named Countries"


def press_tab(frame, index, wait=True):
    tab_list = find(frame, pyatspi.ROLE_PAGE_TAB_LIST)
    if tab_list is None or tab_list.childCount <= index:
        fail("there is no tab %d to press" % (index + 1))
    tab = tab_list.getChildAtIndex(index)
    action = tab.queryAction()
    press = [i for i in range(action.nActions) if action.getName(i) == "Press"]
    if not press:
        fail("the tab has no Press action")
    action.doAction(press[0])
    if wait:
        wait_for("tab %d selected" % (index + 1), lambda: selected(tab))


def check_press(frame):
    press_tab(frame, 1)
    table = facts(frame)
    second_page = wait_for("the People tab's rows", lambda: "Motto" in cell_names(table) and cell_names(table))
    if "Capital" in second_page:
        fail("the page did not change with the tab: %r" % second_page)
    return "pressing a tab through its action builds that tab's page"


def check_long_value(frame):
    table = facts(frame)
    names = cell_names(table)
    # A value without unit ends in a blank.
    if LONG_VALUE not in [name.rstrip() for name in names]:
        lengths = [len(name) for name in names]
        fail("no cell reads the whole long value (%d characters); cell name lengths: %r" % (len(LONG_VALUE), lengths))
    return "a long value's accessible text is whole"


def check_picture(frame):
    press_tab(frame, 2)
    picture = wait_for("the flag named", lambda: find(frame, pyatspi.ROLE_LABEL, "Flag of Austria")
                       or find(frame, pyatspi.ROLE_IMAGE, "Flag of Austria"), 5)
    if not picture.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the flag cannot take the focus")
    return "the picture is named after the country whose flag it is, and takes the focus"


def check_announced(frame):
    """A tab change is told to the reader: the tab that becomes selected."""
    from gi.repository import GLib

    told = []

    def listener(event):
        if event.source.getRole() == pyatspi.ROLE_PAGE_TAB:
            told.append((event.source.name, event.detail1))

    def press_first():
        try:
            # The events arrive once this returns to the loop.
            press_tab(frame, 0, wait=False)
        except Failed as failure:
            told.append(("press failed: %s" % failure, -1))
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(listener, "object:state-changed:selected")
    GLib.timeout_add(300, press_first)
    GLib.timeout_add(3000, stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:selected")
    if ("Overview", 1) not in told:
        fail("no event told that Overview became the selected tab; events: %r" % told)
    return "a tab change is announced (the newly selected tab)"


def check_chart(frame):
    """View > Chart...: the chart says what it plots, and a table holds its values."""
    item = find(frame, pyatspi.ROLE_MENU_ITEM, "Chart...")
    if item is None:
        fail("there is no View > Chart... menu item")
    action = item.queryAction()
    action.doAction([i for i in range(action.nActions) if action.getName(i) == "Press"][0])
    app = viewer()
    chart = wait_for("the chart window",
                     lambda: next((f for f in children(app) if f is not None and f.name == "Land against Land"), None))
    picture = wait_for("the bubble chart", lambda: next((n for n in walk(chart) if n.name == "Bubble chart"), None))
    if "Land against Land" not in picture.description:
        fail("the chart's description does not say what it plots: %r" % picture.description)
    table = find(chart, LISTS, "Values of the bubble chart")
    if table is None:
        fail("the chart has no table of its values")
    names = [n.name for n in walk(table) if n.getRole() == pyatspi.ROLE_TABLE_CELL]
    if "Austria" not in names or "Chad" not in names:
        fail("the table of values lacks the countries: %r" % names[:20])
    return "the chart says what it plots, and its table reads the values (%d cells)" % len(names)


def check_map_window(frame):
    """View > Map opens a window read as a frame with its title, not a filler."""
    item = find(frame, pyatspi.ROLE_MENU_ITEM, "Map")
    if item is None:
        fail("no menu item named Map")
    action = item.queryAction()
    action.doAction([i for i in range(action.nActions) if action.getName(i) == "Press"][0])

    def map_window():
        for window in children(viewer()):
            if window is not None and window.name.startswith("Map - "):
                return window
        return None

    window = wait_for("the map window", map_window, 10)
    roles = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG)
    if window.getRole() not in roles:
        fail("the map window %r is read as %s" % (window.name, window.getRoleName()))
    unnamed = [node.getRoleName() for node in walk(window)
               if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and not node.name]
    if unnamed:
        fail("buttons without a name in the map window: %r" % unnamed)
    return "the map window is read as a %s named %r" % (window.getRoleName(), window.name)


def check_compare(frame):
    """View > Compare With...: the Find box picks Chad, and the comparison's
    largest and smallest values are marked in words in what the reader reads."""
    item = find(frame, pyatspi.ROLE_MENU_ITEM, "Compare With...")
    if item is None:
        fail("no menu item named Compare With...")
    action = item.queryAction()
    press = [i for i in range(action.nActions) if action.getName(i) == "Press"][0]
    from gi.repository import GLib
    try:
        action.doAction(press)
    except GLib.GError:
        # The Find box is modal: its own loop runs before the press returns,
        # so the reply is late; the box is open all the same.
        pass

    def window_named(name):
        return next((w for w in children(viewer()) if w is not None and w.name == name), None)

    box = wait_for("the Find box for the second country", lambda: window_named("Compare Austria With"), 10)
    entry = wait_for("the Find box's text", lambda: find(box, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), 5)
    entry.queryEditableText().setTextContents("chad")
    wait_for("Chad found", lambda: "Chad" in [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LIST_ITEM])
    # Enter in the box picks the first country found.
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)
    window = wait_for("the comparison", lambda: window_named("Compare Austria with Chad"), 10)
    table = wait_for("the facts side by side", lambda: find(window, LISTS, "Facts side by side"), 5)
    names = wait_for("the marked values", lambda: [n for n in cell_names(table) if n.endswith(")")], 5)
    wanted = ["1,259,200 sq km (largest)", "82,445 sq km (smallest)"]
    if sorted(" ".join(n.split()) for n in names) != wanted:
        fail("the marked cells read %r, wanted %r" % (names, wanted))
    buttons = [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if "Remove Austria" not in buttons or "Remove Chad" not in buttons:
        fail("the columns' remove buttons are not named after their countries: %r" % buttons)
    return "the comparison reads its largest and smallest values as such, and names each column's remove button"


def check():
    frame = wait_for("the main window", main_window)
    # In this order: the later ones use the tab row.
    checks = [check_tab_row, check_sub_field, check_tree_header, check_press, check_long_value, check_announced,
              check_picture, check_chart, check_map_window, check_compare]
    failed = 0
    for each in checks:
        try:
            ok(each(frame))
        except Failed as failure:
            print("FAIL: %s" % failure)
            failed += 1
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    if failed:
        print("The main window as AT-SPI shows it:")
        dump(frame)
        sys.exit(1)
    # File > Exit through its accessible action: the viewer ends by itself,
    # which the calling script checks.
    exit_item = find(frame, pyatspi.ROLE_MENU_ITEM, "Exit")
    action = exit_item.queryAction()
    action.doAction([i for i in range(action.nActions) if action.getName(i) == "Press"][0])


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in ("check", "dump"):
        sys.exit(__doc__)
    try:
        if sys.argv[1] == "dump":
            dump(wait_for("the main window", main_window))
        else:
            check()
    except Failed as failure:
        sys.exit("FAIL: %s" % failure)


main()
