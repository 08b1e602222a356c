# -*- coding: utf-8 -*-
# Copyright: The Orvik Utilities developers
# MIT License (see LICENSE in the project's root, or /usr/share/doc/orvik-utilities/copyright)
# SPDX-License-Identifier: MIT
"""Runs orvik-cli for the modules of orvik.scanner and reads its answers."""

from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json
import os
import re
import subprocess

# Every module takes these two.
CLI_ARGUMENT_SPEC = dict(
    cli=dict(type='path'),
    simulate=dict(type='str'),
)

# What a question of orvik-cli reads from standard input when the module gives no answer:
# "n" is No, so a question nobody expected can never say Yes by accident.
_NO_ANSWER = b'n\n'


class CliFailure(Exception):
    """orvik-cli failed: its message, exit status and output."""

    def __init__(self, msg, result):
        super(CliFailure, self).__init__(msg)
        self.msg = msg
        self.result = result


class OrvikCli(object):
    """One module's way to orvik-cli: the program, the virtual scanner's profile."""

    def __init__(self, module):
        self.module = module
        cli = module.params.get('cli')
        self.path = cli if cli else module.get_bin_path('orvik-cli', required=True)
        self.simulate = module.params.get('simulate')
        # Standard error of the last command: its messages when --json printed the result.
        self.last_messages = ''

    def command_line(self, args, yes=False):
        line = [self.path]
        if self.simulate is not None:
            # An empty profile is the virtual scanner with its defaults.
            line.append('--simulate=' + self.simulate if self.simulate else '--simulate')
        if yes:
            line.append('--yes')
        line.extend(str(arg) for arg in args)
        return line

    def run(self, args, yes=False, password=None, ok=(0,)):
        """Runs one command; returns (rc, stdout, stderr, command line).

        The factory password goes in on standard input (--password-stdin), never on the
        command line, where every user of the host could read it.
        """
        line = self.command_line(args, yes=yes)
        if password is not None:
            line.append('--password-stdin')
            data = password.encode('utf-8') + b'\n'
        else:
            data = _NO_ANSWER
        rc, out, err = _execute(line, data)
        self.last_messages = err.strip()
        if rc not in ok:
            raise CliFailure(_message(out, err, rc), _result(line, rc, out, err))
        return rc, out, err, line

    def run_json(self, args, yes=False, password=None, ok=(0,)):
        """Runs a command with --json; returns (rc, object).

        An exit status listed in `ok` counts only when the command printed its object.
        """
        line_args = list(args) + ['--json']
        rc, out, err, line = self.run(line_args, yes=yes, password=password, ok=ok)
        try:
            answer = json.loads(out)
        except ValueError:
            raise CliFailure(_message('', err, rc) or 'orvik-cli printed no JSON object',
                             _result(line, rc, out, err))
        if not isinstance(answer, dict):
            raise CliFailure('orvik-cli printed no JSON object', _result(line, rc, out, err))
        return rc, answer

    def fail(self, failure, **extra):
        result = dict(failure.result)
        result.update(extra)
        self.module.fail_json(msg=failure.msg, **result)


def _execute(line, data):
    """Runs `line` with `data` on its standard input; (exit status, stdout, stderr).

    A command that ends without reading its input is no failure: communicate() lets the write
    that finds the pipe closed go.
    """
    # orvik-cli speaks the host's language; its messages are read here, so they come in English.
    environment = dict(os.environ, LC_ALL='C.UTF-8')
    try:
        process = subprocess.Popen(line, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, close_fds=True, env=environment)
    except OSError as error:
        raise CliFailure('cannot run %s: %s' % (line[0], error),
                         _result(line, error.errno or 1, '', ''))
    out, err = process.communicate(data)
    return (process.returncode, out.decode('utf-8', 'replace'), err.decode('utf-8', 'replace'))


def _message(out, err, rc):
    """The CLI's own words: its messages on standard error, then what it printed."""
    parts = [text.strip() for text in (err, out) if text and text.strip()]
    if parts:
        return '\n'.join(parts)
    return 'orvik-cli ended with exit status %d' % rc


def _result(line, rc, out, err):
    return dict(cmd=line, rc=rc, stdout=out, stderr=err)


def wanted_firmware(text):
    """A firmware version given by the user, as the scanner shows it ("1.07", "1.10").

    Returns ((major, minor), None), or (None, the reason it is refused). YAML reads an unquoted
    1.10 as the number 1.1 and 1.70 as 1.7, so a minor of one digit is refused rather than
    guessed.
    """
    value = '' if text is None else str(text).strip()
    match = re.match(r'^([0-9]{1,2})\.([0-9]{2})$', value)
    if match:
        return (int(match.group(1)), int(match.group(2))), None
    return None, ('version must be written as the scanner shows it, major.minor with two digits '
                  'of minor (1.07, 1.10), not %r; quote it in YAML (version: "1.10"): an unquoted '
                  '1.10 arrives as 1.1' % value)


def firmware_tuple(text):
    """"1.07" as (1, 7); None for anything else. The patch number plays no part."""
    if text is None:
        return None
    parts = str(text).strip().split('.')
    if len(parts) < 2:
        return None
    try:
        return int(parts[0]), int(parts[1])
    except ValueError:
        return None


def read_blocks(cli):
    """The scanner's settings and calibration blocks, from `blocks dump --json`.

    A block that is damaged (its checksum wrong) or could not be read makes the dump exit 1
    with its object all the same; the values of such a block count as unknown.
    """
    return cli.run_json(['blocks', 'dump'], ok=(0, 1))[1]


def settings_values(blocks):
    """The settings the modules manage, as the scanner holds them; None where unknown."""
    settings = blocks.get('settings') or {}
    calibration = blocks.get('calibration') or {}
    values = dict(power_save_minutes=None, motor_speed=None, load_delay_ms=None,
                  paper_stage=None, paper_end=None, rewind=None, stitch_600=None,
                  stitch_1200=None)
    if settings.get('read') and settings.get('checksum_valid'):
        seconds = settings.get('power_save_seconds')
        if settings.get('power_save_on') == 1 and isinstance(seconds, int) and seconds % 60 == 0:
            values['power_save_minutes'] = seconds // 60
        elif settings.get('power_save_on') == 1:
            values['power_save_minutes'] = seconds / 60.0
        else:
            values['power_save_minutes'] = 'off'
        values['motor_speed'] = settings.get('motor_speed')
        values['load_delay_ms'] = settings.get('load_delay')
        values['paper_stage'] = settings.get('paper_stage')
        values['paper_end'] = settings.get('paper_end')
        for dpi in ('600', '1200'):
            values['stitch_' + dpi] = dict(
                right_left=settings.get('right_left_stitch_' + dpi),
                front_back=settings.get('front_back_stitch_' + dpi))
    if calibration.get('checksum_valid'):
        speed = calibration.get('rewind_speed')
        values['rewind'] = {1: 'slow', 3: 'fast'}.get(speed, speed)
    return values
