"""What the practice window tells a screen reader over the real accessibility
bus, read as a screen reader reads it: the window's name, what the control
that gets the keyboard says (its name and description when its focus is
reported), and how a control is read again while the keyboard stays on it.
Played by keys, on four pairs, without a screen reader of its own, so it
runs in seconds.
    atspi_practice_test.py VOCORA WORDS_FOLDER
It runs inside atspi_practice_test.sh, which gives it a bus, an X server
and a window manager of its own.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def fail(message):
    print(f"atspi_practice_test: {message}", file=sys.stderr)
    sys.exit(1)


class Heard:
    """The focus and name events of the program, in the order they came,
    each with its object and what that said (name, description, role) when
    the event came."""

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self.record)
        for kind in ("object:state-changed:focused", "object:state-changed:showing"):
            self.listener.register(kind)

    def record(self, event):
        if event.type.startswith("object:state-changed") and not event.detail1:
            return
        source = event.source
        try:
            said = (source.get_name(), source.get_description(), source.get_role_name())
        except GLib.Error:
            said = None  # gone by the time it is asked
        self.events.append((event.type, source, said))

    def clear(self):
        self.events.clear()

    def wait_shown(self, name, timeout=20):
        """The object so named that appeared since the last clear."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for kind, source, said in self.events:
                if kind.endswith("showing") and said and said[0] == name:
                    return source
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
        fail(f"nothing named {name!r} appeared; heard {self.events}")

    def wait_focus(self, name=None, description=None, timeout=20):
        """The first focus event since the last clear of an object so named
        and so described (either None: any), once it has come."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for index, (kind, source, said) in enumerate(self.events):
                if kind.endswith("focused") and said and name in (None, said[0]) and (
                        description in (None, said[1])):
                    return index, source, said
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
        fail(f"no focus on {name!r} ({description!r}); heard {self.events}")


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def find(root, role, name, timeout=20):
    """The object of that role and name under root, once it is there."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        stack = [root]
        while stack:
            node = stack.pop()
            try:
                if node.get_role_name() == role and node.get_name() == name:
                    return node
                stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
            except GLib.Error:
                continue
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
    fail(f"no {role} named {name!r}")


def main():
    vocora, folder = sys.argv[1], sys.argv[2]
    Atspi.init()
    heard = Heard()
    program = subprocess.Popen([vocora], cwd=folder)
    try:
        desktop = Atspi.get_desktop(0)
        window = find(desktop, "dialog", "Vocora practice", 60)

        # The keyboard starts on list A, which says where the answer goes.
        heard.wait_focus("List A", timeout=60)
        heard.clear()
        key("Down")
        heard.wait_focus("tree", "Question: tree. Answer from list B.")
        heard.clear()
        key("Tab", "Tab", "Tab")
        heard.wait_focus("Your answer",
                         "Question: tree. Answer from list B. Right answers: 0. Wrong answers: 0.")

        # A verdict's message box gives the keyboard back with the counts.
        heard.clear()
        subprocess.run(["xdotool", "type", "--delay", "20", "Baum"], check=True)
        key("Return")
        heard.wait_focus("OK")
        heard.clear()
        key("Return")
        _, _, said = heard.wait_focus("Your answer")
        if not said[1].endswith("Right answers: 1. Wrong answers: 0."):
            fail(f"the counts after a right answer: {said[1]!r}")

        # Reset changes the question under the keyboard, which stays on
        # Reset: a reader that is told again that the button it has is
        # focused says nothing, so a notification of the window appears,
        # named by what is to be heard.
        for _ in range(20):
            heard.clear()
            key("Tab")
            _, reset, said = heard.wait_focus()
            if said[0] == "Reset Vocora":
                break
        else:
            fail("Tab never reached Reset")
        heard.clear()
        key("space")
        note = heard.wait_shown(
            "No question. Pick a word in list A or list B. Right answers: 0. Wrong answers: 0.")
        if note.get_role_name() != "notification":
            fail(f"what appeared is a {note.get_role_name()}")
        if any(kind.endswith("focused") for kind, _, _ in heard.events):
            fail(f"the keyboard moved: {heard.events}")
        reset.clear_cache()
        if not reset.get_state_set().contains(Atspi.StateType.FOCUSED):
            fail("Reset lost the keyboard")
        if window.get_name() != "Vocora practice":
            fail(f"the window is named {window.get_name()!r}")
        print("atspi_practice_test: every step was heard")
    finally:
        program.terminate()
        program.wait(timeout=30)


if __name__ == "__main__":
    main()
