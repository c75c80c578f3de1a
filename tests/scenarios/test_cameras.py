"""Which camera a gate uses: how it is chosen and kept, what happens when none gives a picture, and the way back."""
import struct

from cameras import (ACT, APP, KEPT, OFF, RED_CAMERAS, TAKEN, W, WCM, CameraDay, numbered, plain)
from station import ALT, CAMERA, CLICK, CONTROL, INSERT, SHIFT, kinds, main, sounds

RED, GREEN, BLUE = (120, 20, 20), (20, 120, 20), (20, 20, 120)
THREE = {"UNA": RED, "DOS": GREEN, "TRES": BLUE}
NO_PHOTO = "SIN IMAGEN"
NO_GRAPH, TWICE, NO_FRAME = 200, 500, 600


def index(number):
    return struct.pack("<i", number)


class Gate(CameraDay):
    def three(self, *more):
        """A gate with three cameras, each before a colour of its own."""
        gate = self.running(cameras=[*THREE, *more])
        for name, color in THREE.items():
            self.film(gate, color, name)
        return gate

    def chosen(self, gate):
        names = gate.get("CboDriver")
        return names["Text"], names["ListIndex"]

    def assertPhotographs(self, gate, number, color):
        """A ficha that comes in under this number gets that colour."""
        reply = gate.save(number)
        self.assertEqual(sounds(reply), [TAKEN])
        self.assertColor(self.color(numbered(ACT, number)), color)

    def assertOwnCamera(self, gate):
        self.assertEqual([gate.shown(name) for name in (OFF, "Picture1", "PctAppCamera")], [False, True, False])

    def assertOutsideCamera(self, gate):
        self.assertEqual([gate.shown(name) for name in (OFF, "Picture1", "PctAppCamera")], [True, False, True])


class Starting(Gate):
    def test_the_files_that_the_first_start_makes(self):
        gate = self.process()
        self.start(gate)
        self.assertEqual((self.folder / APP).read_bytes(), b"[DIRAPP]\r\n\r\n[DIRPIC]\r\n\r\n")
        for name in (RED_CAMERAS, "Objetos/Retencion.INI"):
            self.assertTrue((self.folder / name).read_bytes().startswith(b";"), name)
        self.assertFalse((self.folder / KEPT).exists())

    def test_a_camera_of_its_own(self):
        gate = self.three()
        self.assertEqual(gate.get("CboDriver")["List"], ["UNA", "DOS", "TRES"])
        self.assertEqual(self.chosen(gate), ("UNA", 0))
        self.assertOwnCamera(gate)
        self.assertPhotographs(gate, 7, RED)

    def test_no_camera(self):
        gate = self.running(cameras=[])
        self.assertEqual((gate.get("CboDriver")["List"], self.chosen(gate)), ([], ("", -1)))
        self.assertOutsideCamera(gate)
        self.assertEqual(gate.state("UltimoError"), 0)
        self.assertEqual(gate.get(OFF)["ToolTipText"], " Cámara Web Desactivada ")
        self.assertEqual(sounds(gate.save(7, "abc")), [])
        self.assertEqual((self.folder.slot(7).EnUso, self.there()), (-1, []))
        gate.close()
        self.assertEqual((self.folder / WCM).read_bytes(), index(-1))

    def test_nobody_before_the_first_connection_is_photographed(self):
        """The station connects its camera with its first look at the data folder."""
        gate = self.process()
        self.start(gate)
        gate.answer("ok")
        self.film(gate, RED)
        gate.fill(7)
        gate.key(INSERT)
        self.assertEqual(gate.caption("LblWebCamMsg"), NO_PHOTO)
        self.assertEqual(gate.state("UltimoError"), NO_GRAPH)
        gate.answer("yes")
        self.assertEqual((self.folder.slot(7).EnUso, self.there()), (-1, []))
        gate.advance(3000)
        self.assertPhotographs(gate, 8, RED)


class Index(Gate):
    def test_what_is_stored(self):
        stored = {None: 0, index(0): 0, index(1): 1, index(2): 2, index(3): 0, index(-1): 0, index(2**31 - 1): 0,
                  index(-2**31): 0, b"": 0, b"\1\0": 0, b"\1\0\0": 0, index(1) + b"\7\7": 1}
        for data, row in stored.items():
            with self.subTest(stored=data):
                if data is not None:
                    self.folder.write(WCM, data)
                gate = self.three()
                self.assertEqual(self.chosen(gate), (list(THREE)[row], row))
                self.assertPhotographs(gate, 7, list(THREE.values())[row])
                gate.end()
                (self.folder / numbered(ACT, 7)).unlink()
                (self.folder / "Multimedia/Vintoral.ACT").unlink()

    def test_closing_stores_it(self):
        self.folder.write(WCM, index(9)).chmod(0o444)
        gate = self.three()
        self.assertEqual((self.folder / WCM).read_bytes(), index(9))
        gate.close()
        self.assertEqual((self.folder / WCM).read_bytes(), index(0))


class NextCamera(Gate):
    def test_control_w_goes_round(self):
        gate = self.three()
        self.assertFalse((self.folder / WCM).exists())
        for number, (name, row) in enumerate((("DOS", 1), ("TRES", 2), ("UNA", 0)), start=1):
            self.assertEqual(sounds(gate.key(W, CONTROL)), [CLICK])
            self.assertEqual(self.chosen(gate), (name, row))
            self.assertEqual((self.folder / WCM).read_bytes(), index(row))
            self.assertPhotographs(gate, number, THREE[name])

    def test_the_button_does_the_same(self):
        gate = self.three()
        gate.click("PctBoton(0)")
        self.assertEqual(self.chosen(gate), ("DOS", 1))
        self.assertEqual(gate.focused(), "TxtCampo(0)")
        self.assertPhotographs(gate, 7, GREEN)

    def test_alone_it_stays(self):
        gate = self.filming(RED)
        gate.key(W, CONTROL)
        self.assertEqual(self.chosen(gate), (CAMERA, 0))
        self.assertPhotographs(gate, 7, RED)

    def test_the_choice_is_there_at_the_next_start(self):
        gate = self.three()
        gate.key(W, CONTROL)
        gate.close()
        self.assertEqual(self.chosen(self.three()), ("DOS", 1))

    def test_the_list_is_read_anew(self):
        gate = self.three()
        gate.do("devices", cameras=["NUEVA", "DOS"])
        gate.key(W, CONTROL)
        self.assertEqual(gate.get("CboDriver")["List"], ["NUEVA", "DOS"])
        self.assertEqual(self.chosen(gate), ("DOS", 1))
        self.assertPhotographs(gate, 7, GREEN)

    def test_alt_w_connects_again(self):
        """A second start is refused and says so; the camera goes on."""
        gate = self.three()
        gate.key(W, ALT)
        self.assertEqual((self.chosen(gate), gate.state("UltimoError")), (("UNA", 0), TWICE))
        self.assertFalse((self.folder / WCM).exists())
        self.assertPhotographs(gate, 7, RED)


class OnTheNetwork(Gate):
    def test_they_stand_behind_the_devices(self):
        self.folder.write(RED_CAMERAS, "; Señales\r\nRampa sótano = rtsp://ana:clave@10.0.0.9/1\r\n\r\n"
                                       "Calle=http://10.0.0.8/video\r\nrtsp://ana:clave@10.0.0.7\r\n".encode())
        gate = self.running(cameras=["UNA"])
        self.assertEqual(gate.get("CboDriver")["List"], ["UNA", "Rampa sótano", "Calle"])
        self.film(gate, GREEN, "Rampa sótano")
        gate.key(W, CONTROL)
        self.assertEqual(self.chosen(gate), ("Rampa sótano", 1))
        self.assertPhotographs(gate, 7, GREEN)
        gate.close()
        told = (self.root / "stderr").read_bytes()
        self.assertIn(b"1 line(s)", told)
        files = self.folder.all_bytes()
        self.assertIn(b"clave", files.pop(RED_CAMERAS))
        self.assertNotIn(b"clave", told + b"".join(files.values()))

    def test_a_gate_may_have_no_others(self):
        self.folder.write(RED_CAMERAS, b"Calle = rtsp://10.0.0.8/video\r\n")
        gate = self.running(cameras=[])
        self.assertEqual(self.chosen(gate), ("Calle", 0))
        self.assertOwnCamera(gate)


class SwitchedOff(Gate):
    def test_no_photo_is_taken(self):
        gate = self.three()
        self.assertOwnCamera(gate)
        gate.key(W, CONTROL | ALT)
        self.assertOutsideCamera(gate)
        self.assertEqual(sounds(gate.save(7, "abc")), [])
        self.assertEqual(self.there(), [])
        self.assertOutsideCamera(gate)

    def test_the_keys_of_the_camera(self):
        gate = self.three()
        gate.key(W, CONTROL | ALT)
        for mask, beeps in ((CONTROL, []), (ALT, []), (CONTROL | ALT, []), (SHIFT | ALT, ["beep"])):
            with self.subTest(mask=mask):
                self.assertEqual([kind for kind in kinds(gate.key(W, mask)) if kind == "beep"], beeps)
                self.assertOutsideCamera(gate)
        self.assertIn("beep", kinds(gate.click("PctBoton(0)")))
        self.assertEqual(self.chosen(gate), ("UNA", 0))
        self.assertFalse((self.folder / WCM).exists())

    def test_it_stays_off_until_the_next_start(self):
        gate = self.three()
        gate.key(W, CONTROL)
        gate.key(W, CONTROL | ALT)
        gate.do("devices", cameras=["OTRA"])
        gate.advance(60000)
        self.assertOutsideCamera(gate)
        gate.close()
        self.assertEqual((self.folder / WCM).read_bytes(), index(1))
        gate = self.three()
        self.assertOwnCamera(gate)
        self.assertEqual(self.chosen(gate), ("DOS", 1))

    def test_a_question_that_is_answered_no(self):
        gate = self.three()
        gate.key(W, CONTROL | ALT)
        gate.fill(7, "abc")
        gate.key(INSERT)
        self.assertOutsideCamera(gate)
        gate.answer("no")
        self.assertOutsideCamera(gate)
        self.assertFalse(gate.shown("Picture2"))


class NoPicture(Gate):
    def assertSavedWithout(self, gate, number, plate):
        gate.fill(number, plate)
        gate.key(INSERT)
        self.assertEqual(gate.caption("LblWebCamMsg"), NO_PHOTO)
        self.assertEqual([gate.shown(name) for name in ("Picture1", "Picture2", "LblWebCamMsg")], [False, True, True])
        reply = gate.answer("yes")
        self.assertEqual((sounds(reply), reply["waiting"]), ([], None))
        self.assertEqual((self.folder.slot(number).EnUso, self.folder.slot(number).Placa), (-1, plate))
        self.assertFalse((self.folder / numbered(ACT, number)).exists())

    def test_a_camera_that_fails(self):
        gate = self.filming(RED)
        gate.save(6, "before")
        kept = gate.state("RutaFotoFicha")
        self.assertTrue(kept.endswith("Imágenes ACT\\000006.jpg"), kept)
        gate.do("camera", name=CAMERA, state="fail")
        self.assertSavedWithout(gate, 7, "ABC")
        self.assertEqual((gate.state("UltimoError"), gate.state("RutaFotoFicha")), (NO_FRAME, kept))
        self.assertOwnCamera(gate)
        gate.do("camera", name=CAMERA, state="ok")
        self.assertPhotographs(gate, 8, RED)

    def test_its_user_gets_no_photo_of_another_vehicle(self):
        """The path of the photo stored last still names that one's photo."""
        gate = self.filming(RED)
        gate.save(6, "before")
        gate.do("camera", name=CAMERA, state="fail")
        gate.save(7, "abc")
        self.assertEqual(self.there(), ["ACT/000006.jpg", "INI/000001.jpg", "USR/000001.jpg"])

    def test_one_that_has_no_frame_yet(self):
        gate = self.running()
        self.assertSavedWithout(gate, 7, "ABC")
        self.assertEqual(gate.state("UltimoError"), NO_FRAME)
        gate.do("camera", name=CAMERA, frame=self.frame(plain(BLUE)))
        self.assertPhotographs(gate, 8, BLUE)

    def test_unplugged_and_back(self):
        gate = self.filming(RED)
        gate.do("camera", name=CAMERA, state="gone")
        self.assertSavedWithout(gate, 7, "ABC")
        self.assertOutsideCamera(gate)
        gate.do("camera", name=CAMERA, state="ok")
        gate.advance(10000)
        self.assertOwnCamera(gate)
        self.assertPhotographs(gate, 8, RED)

    def test_unplugged_beside_another(self):
        gate = self.three()
        gate.key(W, CONTROL)
        gate.do("camera", name="DOS", state="gone")
        self.assertSavedWithout(gate, 7, "ABC")
        self.assertEqual((gate.get("CboDriver")["List"], self.chosen(gate)), (["UNA", "TRES"], ("TRES", 1)))
        self.assertPhotographs(gate, 8, BLUE)

    def test_a_frame_does_not_come_while_a_ficha_is_typed(self):
        """A camera that is plugged in turns the screen over only when nobody works at it."""
        gate = self.running(cameras=[])
        gate.fill(7, "abc")
        gate.do("devices", cameras=[CAMERA])
        gate.advance(20000)
        self.assertOutsideCamera(gate)
        self.assertEqual(gate.text("TxtCampo(1)"), "ABC")
        gate.key(27)
        gate.advance(10000)
        self.assertOwnCamera(gate)


class KeptFormat(Gate):
    def test_a_damaged_file_is_deleted(self):
        for data in (b"\0\1\2", b"640x480@30 | CAMARA", b"0x0@0 | CAMARA\r\n", b"\xff" * 5000):
            with self.subTest(data=data[:30]):
                self.folder.write(KEPT, data).chmod(0o444)
                gate = self.filming(RED)
                self.assertFalse((self.folder / KEPT).exists())
                self.assertPhotographs(gate, 7, RED)
                gate.retire(7)
                gate.end()

    def test_a_whole_one_stays(self):
        kept = "1280x720@15 brightness=-3 | OTRA CÁMARA\r\n640x480@30 | CAMARA\r\n".encode("cp1252")
        self.folder.write(KEPT, kept)
        gate = self.filming(RED)
        self.assertPhotographs(gate, 7, RED)
        gate.close()
        self.assertEqual((self.folder / KEPT).read_bytes(), kept)


if __name__ == "__main__":
    main()
