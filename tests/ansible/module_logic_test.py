"""The collection's own logic, without a scanner: how the blocks' values are read, what counts as a
difference, which commands write it, and how orvik-cli is run.

    PYTHONPATH=ansible python3 -m unittest tests/ansible/module_logic_test.py
"""
import unittest

from ansible_collections.orvik.scanner.plugins.module_utils import orvik_cli
from ansible_collections.orvik.scanner.plugins.modules import scanner_calibrate, scanner_settings


def blocks(**settings):
    block = dict(read=True, checksum_valid=True, power_save_on=1, power_save_seconds=900,
                 motor_speed=78500, load_delay=1000, paper_stage=1000, paper_end=1500,
                 right_left_stitch_600=[40, 36, 44, 29, 51], front_back_stitch_600=[12, 20, 8, 31, 16],
                 right_left_stitch_1200=[80, 72, 88, 58, 102],
                 front_back_stitch_1200=[24, 40, 16, 62, 32])
    block.update(settings)
    return dict(settings=block, calibration=dict(checksum_valid=True, rewind_speed=1))


class SettingsValues(unittest.TestCase):
    def test_power_save_reads_as_the_window_shows_it(self):
        cases = [(dict(), 15), (dict(power_save_on=0), 'off'),
                 (dict(power_save_seconds=950), 950 / 60.0)]
        for settings, minutes in cases:
            with self.subTest(settings=settings):
                values = orvik_cli.settings_values(blocks(**settings))
                self.assertEqual(values['power_save_minutes'], minutes)

    def test_a_block_that_did_not_arrive_whole_has_no_values(self):
        for settings in (dict(read=False), dict(checksum_valid=False)):
            with self.subTest(settings=settings):
                values = orvik_cli.settings_values(blocks(**settings))
                self.assertIsNone(values['motor_speed'])
                self.assertIsNone(values['stitch_600'])
                self.assertEqual(values['rewind'], 'slow')

    def test_rewind_speeds(self):
        for speed, name in ((1, 'slow'), (3, 'fast'), (2, 2)):
            with self.subTest(speed=speed):
                answer = blocks()
                answer['calibration']['rewind_speed'] = speed
                self.assertEqual(orvik_cli.settings_values(answer)['rewind'], name)


class WantedFirmware(unittest.TestCase):
    def test_versions_are_taken_as_the_scanner_shows_them(self):
        for text, wanted in (('1.07', (1, 7)), ('1.10', (1, 10)), (' 1.70 ', (1, 70)),
                             ('12.34', (12, 34))):
            with self.subTest(text=text):
                self.assertEqual(orvik_cli.wanted_firmware(text), (wanted, None))

    def test_anything_else_is_refused_with_the_advice_to_quote_it(self):
        # 1.1 and 1.7 are what YAML makes of an unquoted 1.10 and 1.70.
        for text in (1.1, 1.7, '1.1', '1.070', '-1.-7', '1', '1.0a', '', None, 107):
            with self.subTest(text=text):
                wanted, refusal = orvik_cli.wanted_firmware(text)
                self.assertIsNone(wanted)
                self.assertIn('quote it in YAML', refusal)


class Differences(unittest.TestCase):
    current = orvik_cli.settings_values(blocks())

    def test_only_values_that_differ_are_written(self):
        wanted = dict(power_save_minutes=15, motor_speed=78000, rewind='fast',
                      stitch_600=dict(right_left=[40, 36, 44, 29, 51]),
                      stitch_1200=dict(front_back=[1, 2, 3, 4, 5]))
        changes = scanner_settings.differences(self.current, wanted)
        self.assertEqual(sorted(changes), ['motor_speed', 'rewind', 'stitch_1200'])
        # A stitch set is compared and shown by the groups given only.
        self.assertEqual(changes['stitch_1200'],
                         (dict(front_back=[24, 40, 16, 62, 32]), dict(front_back=[1, 2, 3, 4, 5])))
        self.assertEqual(
            scanner_settings.commands_for(changes),
            [['rewind', 'fast'], ['motor-speed', 78000],
             ['stitch', 'set', '--dpi', '1200', '--front-back', '1,2,3,4,5']])

    def test_power_save_switched_off_differs_from_any_time(self):
        current = orvik_cli.settings_values(blocks(power_save_on=0))
        changes = scanner_settings.differences(current, dict(power_save_minutes=15))
        self.assertEqual(changes, dict(power_save_minutes=('off', 15)))

    def test_the_values_held_change_nothing(self):
        wanted = dict(power_save_minutes=15, paper_end=1500,
                      stitch_600=dict(right_left=[40, 36, 44, 29, 51],
                                      front_back=[12, 20, 8, 31, 16]))
        self.assertEqual(scanner_settings.differences(self.current, wanted), {})


class Running(unittest.TestCase):
    def test_a_command_that_never_reads_its_input_is_no_failure(self):
        # More than a pipe holds, so the write meets the closed pipe.
        rc, out, err = orvik_cli._execute(['true'], b'n' * (1 << 20))
        self.assertEqual((rc, out, err), (0, '', ''))

    def test_output_that_is_not_utf8_is_still_read(self):
        rc, out, _ = orvik_cli._execute(['printf', r'\377ok'], b'')
        self.assertEqual(rc, 0)
        self.assertTrue(out.endswith('ok'))

    def test_firmware_versions(self):
        cases = [('1.07', (1, 7)), ('2.10', (2, 10)), ('1.07.03', (1, 7)), ('V:  1.07', None),
                 ('7', None), (None, None)]
        for text, version in cases:
            with self.subTest(text=text):
                self.assertEqual(orvik_cli.firmware_tuple(text), version)


class CheckFailures(unittest.TestCase):
    def test_a_failed_check_names_what_failed(self):
        limits = dict(spread=4, seam_step=3)
        cases = [
            (dict(spread=13.1, seam_steps=[5, 14.5, 1, 2], defective_columns=[], too_bright=[]),
             'the camera spread is 13.1 levels (at most 4); a seam step is 14.5 levels (at most 3)'),
            # A camera clipped at 255 looks as flat as a good one: the spread is fine.
            (dict(spread=0.9, seam_steps=[0.1, 0.2, 0.1, 0.3], defective_columns=[],
                  too_bright=[dict(channel='grey', camera=2, top_code_share=1.0)]),
             'too bright (clipped at 255): camera 2 in grey'),
            (dict(spread=0.1, seam_steps=[0, 0, 0, 0], defective_columns=[4100], too_bright=[]),
             '1 defective columns'),
        ]
        for verdict, message in cases:
            with self.subTest(message=message):
                verdict['thresholds'] = limits
                self.assertEqual(scanner_calibrate.check_failures(verdict), message)


if __name__ == '__main__':
    unittest.main()
