# -*- coding: utf-8 -*-
# Copyright: The Orvik Utilities developers
# MIT License (see LICENSE in the project's root, or /usr/share/doc/orvik-utilities/copyright)
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: scanner_info
short_description: Facts about the Orvik scanner attached to a host
description:
  - Finds the scanner attached to the host with C(orvik-cli) and returns its model, firmware,
    the utility's version, the values of its settings block, the calibration state words, the
    verdict of the diagnostics range check and, when asked, the firmware the maker's web server
    publishes.
  - Writes nothing to the scanner. The diagnostics run without their autocorrection.
  - The facts are also set as C(orvik_scanner).
version_added: "1.1.0"
author: The Orvik Utilities developers (@orvik-utilities)
options:
  check_firmware:
    description:
      - Also ask the maker's web server which firmware it publishes (C(orvik-cli firmware check)).
      - A version that cannot be had (no server set, the server unreachable) is no failure; its
        reason is in C(firmware_check.problem).
    type: bool
    default: false
  diagnostics:
    description: Run the diagnostics range check of the settings block.
    type: bool
    default: true
notes:
  - Supports check mode; it changes nothing in either mode.
extends_documentation_fragment:
  - orvik.scanner.cli
'''

EXAMPLES = r'''
- name: Learn what the scanner is
  orvik.scanner.scanner_info:
    check_firmware: true
  register: scanner

- name: Show model and firmware
  ansible.builtin.debug:
    msg: "{{ orvik_scanner.model }} runs firmware {{ orvik_scanner.firmware }}"

- name: Stop when the settings are out of range
  ansible.builtin.assert:
    that: orvik_scanner.diagnostics.passed
'''

RETURN = r'''
scanner:
  description: What the host's scanner is and holds (also the fact C(orvik_scanner)).
  returned: success
  type: dict
  contains:
    model:
      description: The scanner model as the main window shows it.
      type: str
      sample: Kelto42 M40
    model_code:
      description: The scanner's model code.
      type: int
      sample: 40
    firmware:
      description: The scanner's firmware, major.minor.
      type: str
      sample: "1.03"
    firmware_version_number:
      description: The firmware version number (major x 10000 + minor x 100 + patch).
      type: int
      sample: 10300
    utility_version:
      description: The version of orvik-cli.
      type: str
      sample: 1.1.0
    settings:
      description:
        - The settings block's values as the module C(scanner_settings) names them
          (C(power_save_minutes) is C(off) while power save is off), with C(checksum_valid) and
          C(settings_version); C(null) values when the block could not be read.
      type: dict
      sample:
        power_save_minutes: 15
        motor_speed: 100
        load_delay_ms: 1000
        paper_stage: 20
        paper_end: 40
        rewind: slow
        stitch_600: {right_left: [0, 0, 0, 0, 0], front_back: [0, 0, 0, 0, 0]}
        stitch_1200: {right_left: [0, 0, 0, 0, 0], front_back: [0, 0, 0, 0, 0]}
        checksum_valid: true
        settings_version: 3
    calibration:
      description: The calibration block's state words (by word number) and its checksum verdict.
      type: dict
      sample: {state_words: {"0": 1, "1": 1, "2": 1, "3": 1, "4": 0, "5": 0, "8": 1, "9": 1},
               checksum_valid: true}
    diagnostics:
      description:
        - The range check; C(passed), and C(faults) (each C(name), C(value), C(min), C(max)).
        - Absent with I(diagnostics=false).
      type: dict
      returned: when I(diagnostics=true)
    firmware_check:
      description:
        - C(published_firmware), C(scanner_firmware), C(newer_published) and C(problem) (why the
          published version is unknown, else C(null)).
      type: dict
      returned: when I(check_firmware=true)
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvik.scanner.plugins.module_utils.orvik_cli import (
    CLI_ARGUMENT_SPEC, CliFailure, OrvikCli, read_blocks, settings_values)


def gather(cli, diagnostics, check_firmware):
    info = cli.run_json(['info'])[1]
    blocks = read_blocks(cli)
    settings = settings_values(blocks)
    settings_block = blocks.get('settings') or {}
    settings['checksum_valid'] = settings_block.get('checksum_valid')
    settings['settings_version'] = settings_block.get('settings_version')
    calibration_block = blocks.get('calibration') or {}
    scanner = dict(
        model=info.get('scanner_model'),
        model_code=info.get('model_code'),
        firmware=info.get('scanner_firmware'),
        firmware_version_number=info.get('firmware_version_number'),
        utility_version=info.get('utility_version'),
        settings=settings,
        calibration=dict(state_words=calibration_block.get('state_words'),
                         checksum_valid=calibration_block.get('checksum_valid')),
    )
    if diagnostics:
        # Exit status 1 with an object is a check that found faults, not a failed command; the
        # question about the autocorrection is answered No.
        verdict = cli.run_json(['diagnostics'], ok=(0, 1))[1]
        scanner['diagnostics'] = dict(passed=verdict.get('passed'),
                                      version_usable=verdict.get('version_usable'),
                                      faults=verdict.get('faults') or [])
    if check_firmware:
        # 0 up to date, 100 newer published, 1 a version that cannot be had.
        scanner['firmware_check'] = cli.run_json(['firmware', 'check'], ok=(0, 1, 100))[1]
    return scanner


def main():
    argument_spec = dict(
        check_firmware=dict(type='bool', default=False),
        diagnostics=dict(type='bool', default=True),
    )
    argument_spec.update(CLI_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True)
    cli = OrvikCli(module)
    try:
        scanner = gather(cli, module.params['diagnostics'], module.params['check_firmware'])
    except CliFailure as failure:
        cli.fail(failure)
    module.exit_json(changed=False, scanner=scanner, ansible_facts=dict(orvik_scanner=scanner))


if __name__ == '__main__':
    main()
