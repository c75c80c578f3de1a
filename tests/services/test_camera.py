"""Cameras of a PipeWire session and on the network, killed, frozen and brought back in the middle."""
import os
import pathlib
import re
import subprocess
import tempfile
import time
import unittest

from camera_servers import Film, Process, Session, free_port, http_camera, rtsp_camera, wait_for

PROJECT = pathlib.Path(__file__).resolve().parents[2]

# Nothing that a key does may take longer, in milliseconds.
KEY = 100
BUSY = 50          # it may wait as long, and then come back on a busy machine
# Blue, green and red of the seven bars at three quarters.
BARS = [[191, 191, 191], [0, 191, 191], [191, 191, 0], [0, 191, 0], [191, 0, 191], [0, 0, 191], [191, 0, 0]]
PLACES = [[640 * (2 * bar + 1) // 14, y] for y in (10, 470) for bar in range(7)]


class Cameras(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = os.environ | {"XDG_RUNTIME_DIR": str(self.root)}

    def film(self, environment=None):
        return Film(self, environment or self.environment)

    def start(self, film, address, name="Patio"):
        self.assertLess(film.do("start", name=name, address=address)["ms"], KEY)

    def snap(self, film):
        answer = film.do("snap", points=PLACES)
        self.assertLess(answer["ms"], KEY + BUSY)
        return answer

    def filming(self, film):
        return film.do("snap")["width"] > 0

    def assert_bars(self, answer, tolerance):
        self.assertEqual((answer["width"], answer["height"]), (640, 480))
        for place, colour, wanted in zip(PLACES, answer["colours"], BARS * 2):
            for one, other in zip(colour, wanted):
                self.assertLessEqual(abs(one - other), tolerance, f"{place}: {colour}, not {wanted}")

    def keys_go_on(self, film, seconds):
        """Photos are asked for and the camera is started anew as a station does, whatever the camera does."""
        limit = time.monotonic() + seconds
        while time.monotonic() < limit:
            self.assertLess(film.do("snap")["ms"], KEY + BUSY)
            self.assertLess(film.do("options")["ms"], KEY)
            time.sleep(0.05)

    def end(self, film):
        taken, how = film.end()
        self.assertLess(taken, 300 + BUSY)
        self.assertEqual(how, 0)

    def ends_and_is_back(self, camera, film):
        camera.end()
        self.keys_go_on(film, 3)
        self.assertFalse(self.filming(film))
        camera.start()
        wait_for("pictures after the end", lambda: self.filming(film), 40)

    def comes_and_goes(self, camera, address, tolerance):
        """What holds of every camera on the network."""
        film = self.film()
        self.start(film, address)
        wait_for("pictures", lambda: self.filming(film))
        self.assert_bars(self.snap(film), tolerance)
        film.do("show", width=160, height=160)
        wait_for("a live picture", lambda: film.do("live")["width"] == 160)
        self.assertEqual(film.do("live")["height"], 120)

        camera.freeze()
        self.keys_go_on(film, 3)
        self.assertFalse(self.filming(film), "an old picture counts as none")
        self.assertEqual(film.do("live")["width"], 0)
        # Long enough to be given up, and asked again while it hangs.
        wait_for("a word about it", film.told, 15)
        self.keys_go_on(film, 3)
        camera.thaw()
        wait_for("pictures after the freeze", lambda: self.filming(film), 40)

        self.ends_and_is_back(camera, film)
        self.assert_bars(self.snap(film), tolerance)
        self.end(film)
        lines = film.told()
        self.assertEqual(len(lines), len(set(lines)), lines)
        for line in lines:
            self.assertRegex(line, "^camera: Patio: [a-z ]+$")


class Network(Cameras):
    def test_rtsp(self):
        port = free_port()
        self.comes_and_goes(rtsp_camera(self, port, "jpeg"), f"rtsp://127.0.0.1:{port}/film", 20)  # its pictures are small files

    def test_rtsp_of_h264_with_log_in(self):
        port = free_port()
        camera = rtsp_camera(self, port, "h264", "gate", "p@ss:word/é%")
        film = self.film()
        self.start(film, f"rtsp://gate:p%40ss%3Aword%2F%C3%A9%25@127.0.0.1:{port}/film")
        wait_for("pictures", lambda: self.filming(film))
        self.assert_bars(self.snap(film), 8)
        self.end(film)
        self.assertEqual(film.told(), [])

        film = self.film()
        self.start(film, f"rtsp://gate:wrong-one@127.0.0.1:{port}/film")
        wait_for("a word about it", film.told)
        self.keys_go_on(film, 4)  # in which it is asked again
        self.assertFalse(self.filming(film))
        self.assertEqual(film.told(), ["camera: Patio: asks for another user or password"])
        self.end(film)
        camera.end()

    def test_pictures_over_http(self):
        port = free_port()
        camera = http_camera(self, port, "film", "gate", "secret")
        film = self.film()
        self.start(film, f"http://gate:secret@127.0.0.1:{port}/")
        wait_for("pictures", lambda: self.filming(film))
        film.do("stop")
        self.assertFalse(self.filming(film))

        camera.freeze()
        self.start(film, f"http://gate:secret@127.0.0.1:{port}/other", "Otra")
        self.keys_go_on(film, 1)
        self.start(film, f"http://gate:secret@127.0.0.1:{port}/")
        wait_for("a word about it", film.told, 25)
        self.keys_go_on(film, 1)
        camera.thaw()
        wait_for("pictures after the freeze", lambda: self.filming(film), 40)
        self.ends_and_is_back(camera, film)
        colour = film.do("snap", points=[[320, 240]])["colours"][0]
        self.assertLess(max(abs(one - other) for one, other in zip(colour, [0, 0, 254])), 6)

        self.start(film, f"http://gate:wrong-one@127.0.0.1:{port}/", "Otra")
        wait_for("a word about it", lambda: "camera: Otra: asks for another user or password" in film.told())
        self.end(film)
        self.assertNotRegex("\n".join(film.told()), "127|gate|secret|wrong")

    def test_one_picture_at_a_time(self):
        port = free_port()
        http_camera(self, port, "single")
        film = self.film()
        self.start(film, f"http://127.0.0.1:{port}/")
        wait_for("pictures", lambda: self.filming(film))
        for _ in range(8):
            time.sleep(0.5)
            self.assertTrue(self.filming(film))
        self.assertEqual(film.told(), [])

    def test_what_is_no_picture(self):
        no_picture = "sends what is no picture"
        for kind, words in ("garbage", "no pictures come"), ("flood", no_picture), ("bomb", no_picture):
            with self.subTest(kind):
                port = free_port()
                camera = http_camera(self, port, kind)
                film = self.film()
                before = film.memory()
                self.start(film, f"http://127.0.0.1:{port}/")
                wait_for("a word about it", film.told)
                self.keys_go_on(film, 4)
                self.assertFalse(self.filming(film))
                self.assertEqual(film.told(), ["camera: Patio: " + words])
                self.assertLess(film.memory() - before, 100 << 20)
                self.end(film)
                camera.end()

    def test_a_size_that_changes(self):
        port = free_port()
        http_camera(self, port, "sizes")
        film = self.film()
        film.do("show", width=100, height=100)
        self.start(film, f"http://127.0.0.1:{port}/")
        for width, height, colour in ((640, 480, [0, 0, 254]), (320, 200, [254, 0, 0]), (33, 17, [0, 255, 0])) * 2:
            wait_for(f"{width} x {height}", lambda: film.do("snap")["width"] == width)
            answer = film.do("snap", points=[[10, 10]])
            self.assertEqual(answer["height"], height)
            self.assertLess(max(abs(one - other) for one, other in zip(answer["colours"][0], colour)), 8)
        self.assertEqual(film.told(), [])

    def test_pictures_of_eight_million_points(self):
        port = free_port()
        http_camera(self, port, "large")
        film = self.film()
        film.do("show", width=320, height=240)
        self.start(film, f"http://127.0.0.1:{port}/")
        wait_for("pictures", lambda: self.filming(film))
        self.keys_go_on(film, 3)
        answer = film.do("snap", points=[[0, 0], [3839, 2159]])
        self.assertEqual((answer["width"], answer["height"]), (3840, 2160))
        for colour in answer["colours"]:
            self.assertLess(max(abs(one - other) for one, other in zip(colour, [0, 0, 254])), 8)
        self.assertEqual(film.do("live")["width"], 320)
        self.assertEqual(film.told(), [])
        self.end(film)

    def test_a_server_that_is_not_there(self):
        film = self.film()
        self.start(film, f"rtsp://127.0.0.1:{free_port()}/film")
        wait_for("a word about it", film.told)
        self.keys_go_on(film, 4)
        self.assertEqual(film.told(), ["camera: Patio: could not connect"])
        self.end(film)


class Devices(Cameras):
    def setUp(self):
        super().setUp()
        self.session = Session(self, self.root)
        self.environment = self.session.environment

    def films_again(self, film, camera):
        """At once: nobody waits for the next attempt."""
        try:
            wait_for("pictures", lambda: self.filming(film), 5)
        except AssertionError:
            # Now and then this camera, not the station, has lost its buffers: it films for no other program either.
            self.assertNotEqual(self.session.look("camera"), 0, "the camera films, and the station sees nothing")
            camera.end()
            wait_for("an empty list", lambda: film.do("list")["names"] == [])
            self.session.camera("Entrada")
            wait_for("pictures of the new one", lambda: self.filming(film), 10)

    def test_a_camera_of_the_session(self):
        camera = self.session.camera("Entrada")
        film = self.film()
        wait_for("the list", lambda: film.do("list")["names"] == ["Entrada"])
        self.start(film, "", "Entrada")
        wait_for("pictures", lambda: self.filming(film))
        self.assert_bars(self.snap(film), 6)
        self.assertEqual(film.do("options")["modes"], [[640, 480, 15]])
        self.assertEqual(film.do("options")["mode"], [640, 480, 15])

        camera.end()
        wait_for("an empty list", lambda: film.do("list")["names"] == [])
        self.keys_go_on(film, 3)
        self.assertFalse(self.filming(film))
        self.assertEqual(film.told(), ["camera: Entrada: is not plugged in"])
        camera = self.session.camera("Entrada")
        self.films_again(film, camera)
        self.assert_bars(self.snap(film), 6)
        self.end(film)

    def test_a_camera_that_freezes(self):
        camera = self.session.camera("Entrada")
        film = self.film()
        wait_for("the list", lambda: film.do("list")["names"] == ["Entrada"])
        self.start(film, "", "Entrada")
        wait_for("pictures", lambda: self.filming(film))
        camera.freeze()
        self.keys_go_on(film, 3)
        self.assertFalse(self.filming(film))
        camera.thaw()
        self.films_again(film, camera)
        self.end(film)

    def test_a_session_that_hangs_is_told_of_in_time(self):
        self.session.daemon.freeze()
        film = self.film()
        self.assertIsNone(film.do("list")["names"])
        time.sleep(2)
        # What the kernel knows of instead: on a machine without cameras nothing.
        self.assertIsInstance(film.do("list")["names"], list)
        self.keys_go_on(film, 1)
        self.end(film)

    def test_a_session_that_hangs_while_the_camera_runs(self):
        self.session.camera("Entrada")
        film = self.film()
        wait_for("the list", lambda: film.do("list")["names"] == ["Entrada"])
        self.start(film, "", "Entrada")
        wait_for("pictures", lambda: self.filming(film))
        self.session.daemon.freeze()
        self.session.manager.freeze()
        self.keys_go_on(film, 8)  # longer than the camera is waited for
        port = free_port()
        http_camera(self, port, "film")
        self.start(film, f"http://127.0.0.1:{port}/")
        wait_for("pictures of another one", lambda: self.filming(film))
        self.end(film)


class Station(Cameras):
    """The real program on a screen of its own, at a session with a camera."""

    def setUp(self):
        super().setUp()
        (self.root / "Desktop").mkdir()
        (self.root / "Desktop/Vintoral.desktop").write_text("", encoding="ascii")  # no welcome to answer
        self.folder = self.root / "Vintoral"
        (self.folder / "Recursos").mkdir(parents=True)
        (self.folder / "Recursos/Vintoral.RLD").touch()  # starts beside a station that runs on this machine
        subprocess.run([PROJECT / "scripts/install-data", self.folder], check=True, capture_output=True)
        self.session = Session(self, self.root)
        self.environment = self.session.environment | {"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.screen()}

    def screen(self):
        number = self.root / "display"
        with open(number, "wb") as file:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                                    stdin=subprocess.DEVNULL, stdout=file, stderr=subprocess.DEVNULL)
        self.addCleanup(xvfb.wait)
        self.addCleanup(xvfb.kill)
        wait_for("screen", lambda: number.read_text(encoding="ascii").endswith("\n"))
        return ":" + number.read_text(encoding="ascii").strip()

    def hands(self, *command):
        return subprocess.run(["xdotool", *command], env=self.environment, capture_output=True, text=True, timeout=20,
                              check=False).stdout

    def keys(self, *names):
        self.hands("key", "--delay", "80", *names)

    def colours(self, photo):
        """Of the middles of the bars of a photo of 320 x 240."""
        places = "".join(f"%[pixel:p{{{x // 2},{y // 2}}}]\n" for x, y in PLACES[:7])
        told = subprocess.run(["convert", photo, "-format", places, "info:"], check=True, capture_output=True, text=True)
        return [[int(number) for number in re.findall(r"\d+", line)[2::-1]] for line in told.stdout.splitlines()]

    def test_the_photo_of_an_entry(self):
        self.session.camera("Entrada")
        station = Process(self, [os.environ["VINTORAL_STATION"]], self.environment, ready=False, folder=self.folder)
        wait_for("window", lambda: self.hands("search", "--onlyvisible", "--name", "^Vintoral"))
        self.hands("windowfocus", self.hands("search", "--onlyvisible", "--name", "^Vintoral").split()[-1])
        time.sleep(5)  # the devices are told of, and looked for with the next look at the connection
        found = lambda: list(self.folder.rglob("*ACT/000007.jpg"))
        self.assertEqual(found(), [])
        self.keys("7", "Return")
        self.hands("type", "--delay", "50", "ABC123")
        self.keys("Insert")
        time.sleep(1)
        self.keys("Return")  # yes, it shall be saved
        wait_for("photo", found)
        for colour, wanted in zip(self.colours(found()[0]), BARS):
            for one, other in zip(colour, wanted):
                self.assertLessEqual(abs(one - other), 12, f"{colour}, not {wanted}")
        station.process.terminate()
        self.assertEqual(station.process.wait(20), 0)


unittest.main()
