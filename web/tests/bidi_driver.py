"""A selenium WebDriver whose commands go over WebDriver BiDi, the protocol
Firefox speaks by itself on --remote-debugging-port: the tests then drive
Debian's firefox-esr with no separate driver, through the same selenium calls
(find_element, ActionChains, execute_script, screenshots) as the other
engines. Only the commands the tests use are translated."""
import json
import threading

import websocket
from selenium.common.exceptions import (JavascriptException, NoSuchElementException,
                                        WebDriverException)
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webdriver import WebDriver

# Classic WebDriver's element reference.
ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf"


# Input is hit-tested against the compositor's scroll position, and a scroll
# that the last key's focus started may still be under way: two frames pass
# before the element is scrolled to, and two more before the pointer moves,
# or it may miss the element.
SCROLL_INTO_VIEW = """async (element) => {
    const frames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    await frames();
    element.scrollIntoView({block: 'nearest', inline: 'nearest', behavior: 'instant'});
    await frames();
}"""


def _element_id(value):
    return value.get(ELEMENT_KEY) if isinstance(value, dict) else None


def _to_bidi(value):
    """A Python value (element references included) as a BiDi LocalValue."""
    element_id = _element_id(value)
    if element_id is not None:
        return {"sharedId": element_id}
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [_to_bidi(item) for item in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[key, _to_bidi(item)] for key, item in value.items()]}
    raise WebDriverException(f"cannot pass {value!r} to the page")


def _from_bidi(remote):
    """A BiDi RemoteValue as classic WebDriver returns it."""
    kind = remote["type"]
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        value = remote["value"]
        return value if not isinstance(value, str) else float(value.replace("Infinity", "inf"))
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [_from_bidi(item) for item in remote.get("value", [])]
    if kind in ("object", "map"):
        return {key if isinstance(key, str) else _from_bidi(key): _from_bidi(item)
                for key, item in remote.get("value", [])}
    if kind == "node":
        return {ELEMENT_KEY: remote["sharedId"]}
    return None


def _element_origins(actions):
    """The elements that pointer moves in classic actions start from, each
    origin rewritten as BiDi writes it."""
    elements = []
    for source in actions:
        for action in source.get("actions", []):
            element_id = _element_id(action.get("origin"))
            if element_id is not None:
                action["origin"] = {"type": "element", "element": {"sharedId": element_id}}
                elements.append(element_id)
    return elements


class BidiConnection:
    """One WebSocket to the browser: commands answered by id, events kept."""

    def __init__(self, url):
        # Firefox refuses a handshake that carries an Origin header.
        self._socket = websocket.create_connection(url, suppress_origin=True)
        self._next_id = 0
        self._lock = threading.Lock()
        self.events = []

    def send(self, method, params):
        with self._lock:
            self._next_id += 1
            command_id = self._next_id
            self._socket.send(json.dumps({"id": command_id, "method": method, "params": params}))
            while True:
                message = json.loads(self._socket.recv())
                if message.get("type") == "event":
                    self.events.append(message)
                elif message.get("id") == command_id:
                    break
        if message.get("type") == "error":
            raise WebDriverException(f"{method}: {message['error']}: {message.get('message', '')}")
        return message["result"]

    def close(self):
        self._socket.close()


class BidiExecutor:
    """Selenium's command executor, answering classic commands over BiDi."""

    def __init__(self, url):
        self.connection = BidiConnection(url)
        self.context = None

    def execute(self, command, params):
        handler = self._handlers().get(command)
        if handler is None:
            raise WebDriverException(f"{command} is not translated to WebDriver BiDi")
        return {"value": handler(params)}

    def _handlers(self):
        return {
            Command.NEW_SESSION: self._new_session,
            Command.QUIT: self._quit,
            Command.GET: lambda p: self._navigate("browsingContext.navigate", {"url": p["url"]}),
            Command.REFRESH: lambda p: self._navigate("browsingContext.reload", {}),
            Command.GET_CURRENT_URL: lambda p: self.call("() => location.href"),
            Command.W3C_EXECUTE_SCRIPT: lambda p: self.call(
                "function () {" + p["script"] + "\n}", *p["args"]),
            Command.FIND_ELEMENT: lambda p: self._find(p, first=True),
            Command.FIND_ELEMENTS: lambda p: self._find(p, first=False),
            Command.FIND_CHILD_ELEMENT: lambda p: self._find(p, first=True, parent=p["id"]),
            Command.FIND_CHILD_ELEMENTS: lambda p: self._find(p, first=False, parent=p["id"]),
            Command.GET_ELEMENT_PROPERTY: lambda p: self.call(
                "(e, name) => e[name]", self._ref(p["id"]), p["name"]),
            Command.IS_ELEMENT_ENABLED: lambda p: self.call(
                "(e) => !e.matches(':disabled')", self._ref(p["id"])),
            Command.IS_ELEMENT_SELECTED: lambda p: self.call(
                "(e) => !!(e.checked || e.selected)", self._ref(p["id"])),
            Command.GET_ELEMENT_TEXT: lambda p: self.call("(e) => e.innerText", self._ref(p["id"])),
            Command.GET_ELEMENT_TAG_NAME: lambda p: self.call(
                "(e) => e.localName", self._ref(p["id"])),
            Command.GET_ELEMENT_RECT: lambda p: self.call(
                "(e) => { const r = e.getBoundingClientRect();"
                " return {x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height}; }",
                self._ref(p["id"])),
            Command.CLICK_ELEMENT: self._click,
            Command.SEND_KEYS_TO_ELEMENT: self._send_keys,
            Command.W3C_ACTIONS: lambda p: self._perform_classic(p["actions"]),
            Command.W3C_CLEAR_ACTIONS: lambda p: self.connection.send(
                "input.releaseActions", {"context": self.context}),
            Command.SCREENSHOT: lambda p: self.connection.send(
                "browsingContext.captureScreenshot", {"context": self.context})["data"],
            Command.SET_TIMEOUTS: lambda p: None,
        }

    def _new_session(self, params):
        session = self.connection.send("session.new", {"capabilities": {}})
        # The tab Firefox opens at its start never gets the focus, so Space
        # and Enter would not press what is focused there: a tab of its own,
        # made the active one, in its place.
        first = self.connection.send("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.connection.send("browsingContext.create", {"type": "tab"})["context"]
        self.connection.send("browsingContext.activate", {"context": self.context})
        self.connection.send("browsingContext.close", {"context": first})
        self.connection.send("session.subscribe", {"events": ["log.entryAdded", "network.beforeRequestSent"]})
        return {"sessionId": session["sessionId"], "capabilities": session["capabilities"]}

    def _quit(self, params):
        self.connection.send("browser.close", {})

    def close(self):
        self.connection.close()

    def _navigate(self, method, params):
        self.connection.send(method, {"context": self.context, "wait": "complete", **params})

    def call(self, function, *arguments):
        """Calls a function in the page with the given arguments, waiting for
        a promise it returns, as classic WebDriver's execute_script does."""
        result = self.connection.send("script.callFunction", {
            "functionDeclaration": function,
            "arguments": [_to_bidi(argument) for argument in arguments],
            "target": {"context": self.context},
            "awaitPromise": True,
            "serializationOptions": {"maxDomDepth": 0, "maxObjectDepth": 20},
        })
        if result["type"] == "exception":
            raise JavascriptException(result["exceptionDetails"].get("text", "an exception in the page"))
        return _from_bidi(result["result"])

    @staticmethod
    def _ref(element_id):
        return {ELEMENT_KEY: element_id}

    def _find(self, params, first, parent=None):
        if params["using"] != "css selector":
            raise WebDriverException(f"finding by {params['using']} is not translated")
        root = self._ref(parent) if parent else None
        found = self.call("(root, selector) => [...(root || document).querySelectorAll(selector)]",
                          root, params["value"])
        if not first:
            return found
        if not found:
            raise NoSuchElementException(f"no element matches {params['value']}")
        return found[0]

    def _perform(self, actions):
        self.connection.send("input.performActions", {"context": self.context, "actions": actions})

    def _perform_classic(self, actions):
        # Chromedriver scrolls an element a move starts from into view;
        # BiDi leaves that to the caller.
        for element_id in _element_origins(actions):
            self._scroll_into_view(element_id)
        self._perform(actions)

    def _scroll_into_view(self, element_id):
        self.call(SCROLL_INTO_VIEW, self._ref(element_id))

    def _click(self, params):
        self._scroll_into_view(params["id"])
        origin = {"type": "element", "element": {"sharedId": params["id"]}}
        self._perform([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                        "actions": [{"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
                                    {"type": "pointerDown", "button": 0},
                                    {"type": "pointerUp", "button": 0}]}])

    def _send_keys(self, params):
        self.call("(e) => e.focus()", self._ref(params["id"]))
        keys = []
        for character in params["text"]:
            keys += [{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}]
        self._perform([{"type": "key", "id": "keyboard", "actions": keys}])


class BidiWebDriver(WebDriver):
    """A selenium WebDriver on a BiDi WebSocket (ws://host:port/session)."""

    def __init__(self, url):
        self.bidi = BidiExecutor(url)
        super().__init__(command_executor=self.bidi, desired_capabilities={})

    def set_viewport(self, width, height):
        self.bidi.connection.send("browsingContext.setViewport", {
            "context": self.bidi.context, "viewport": {"width": width, "height": height}})

    def take_events(self, method):
        """The events of one kind received so far, no longer kept. Events
        are read while a command waits for its answer: one round trip
        first brings in those sent since the last command."""
        self.bidi.connection.send("session.status", {})
        events = self.bidi.connection.events
        taken = [event["params"] for event in events if event["method"] == method]
        events[:] = [event for event in events if event["method"] != method]
        return taken
