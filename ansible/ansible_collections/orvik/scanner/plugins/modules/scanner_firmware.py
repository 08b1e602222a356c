# -*- coding: utf-8 -*-
# Copyright: The Orvik Utilities developers
# MIT License (see LICENSE in the project's root, or /usr/share/doc/orvik-utilities/copyright)
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: scanner_firmware
short_description: Install firmware on an Orvik scanner when its version differs
description:
  - Installs scanner firmware from a cabinet file on the host (I(cabinet)) or from the maker's
    web server (I(web=true)), and only when the scanner runs another version.
  - With I(cabinet), the scanner's firmware (major.minor) is compared with I(version), the
    version the cabinet carries (a cabinet does not name its own version).
  - With I(web=true), C(orvik-cli firmware check) compares the scanner's firmware with the
    published one; newer published firmware is downloaded and installed.
  - The installation writes both firmware images and waits for the scanner to take them (a
    little over 70 seconds on a real scanner). The scanner runs the new firmware from its next
    power-up; until then it still reports the old version, so power-cycle it before the next
    run (I(power_cycle_needed) says so).
version_added: "1.1.0"
author: The Orvik Utilities developers (@orvik-utilities)
options:
  cabinet:
    description: Path of a firmware cabinet (C(.cab)) on the host.
    type: path
  version:
    description:
      - The firmware version the cabinet carries, written as the scanner shows it (major, a
        full stop and two digits of minor, C(1.07) or C(1.10)). Required with I(cabinet).
      - Quote it in YAML, as in C("1.10"). Unquoted, YAML reads C(1.10) as the number 1.1,
        which is refused, since it cannot tell 1.10 from 1.01.
    type: str
  web:
    description: Install the firmware the maker's web server publishes, when it is newer.
    type: bool
    default: false
notes:
  - Supports check mode, which reports whether the firmware would be installed. In check mode a
    cabinet that is not on the host yet (an earlier task of the play would copy it) is no
    error; the task reports what would be done.
  - An installation that failed after the first image was written reports C(changed), since
    the scanner then holds other firmware than before.
  - Run it with C(serial) in the play, so a faulty firmware stops the roll-out early.
extends_documentation_fragment:
  - orvik.scanner.cli
'''

EXAMPLES = r'''
- name: Firmware 1.07 from a cabinet copied to the service PC
  orvik.scanner.scanner_firmware:
    cabinet: /var/cache/orvik/firmware-1.07.cab
    version: "1.07"

- name: Whatever newer firmware the maker publishes
  orvik.scanner.scanner_firmware:
    web: true
'''

RETURN = r'''
firmware_before:
  description: The scanner's firmware before the task, major.minor.
  returned: success
  type: str
  sample: "1.03"
firmware_wanted:
  description: The version installed or that would be installed (I(version), or the published one).
  returned: success
  type: str
  sample: "1.07"
firmware_after:
  description: The firmware the scanner reports after the installation.
  returned: when installed
  type: str
  sample: "1.07"
installed:
  description: Whether firmware was installed.
  returned: always
  type: bool
power_cycle_needed:
  description: The scanner still reports its old firmware and runs the new one after a power cycle.
  returned: when installed
  type: bool
'''

import os

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvik.scanner.plugins.module_utils.orvik_cli import (
    CLI_ARGUMENT_SPEC, CliFailure, OrvikCli, firmware_tuple, wanted_firmware)

# What orvik-cli says when an installation stopped between the two images: the scanner holds
# one new image and one old one, so it has changed although the task failed.
IMAGES_MIXED = 'holds a mix of old and new firmware images'


def scanner_firmware(cli):
    return cli.run_json(['info'])[1].get('scanner_firmware')


def from_cabinet(module, cli):
    # Absolute, so that no file name can read as an option of orvik-cli.
    cabinet = os.path.abspath(module.params['cabinet'])
    wanted, refusal = wanted_firmware(module.params['version'])
    if refusal:
        module.fail_json(msg=refusal)
    present = os.path.isfile(cabinet)
    if not present and not module.check_mode:
        module.fail_json(msg='the cabinet %s is not a file on the host' % cabinet)
    wanted_text = '%d.%02d' % wanted
    before = scanner_firmware(cli)
    result = dict(firmware_before=before, firmware_wanted=wanted_text, installed=False)
    if firmware_tuple(before) == wanted:
        module.exit_json(changed=False, **result)
    if module.check_mode:
        if not present:
            result['msg'] = ('firmware %s would be installed from %s, which is not on the host '
                             'yet (an earlier task would copy it)' % (wanted_text, cabinet))
        module.exit_json(changed=True, **result)
    install(cli, ['firmware', 'install', cabinet], result)
    return result


def install(cli, args, result):
    """Runs the installation; a failure that left the images mixed fails as changed."""
    try:
        cli.run(args, yes=True)
    except CliFailure as failure:
        cli.fail(failure, changed=IMAGES_MIXED in failure.msg, **result)


def from_web(module, cli):
    # Exit status 0 up to date, 100 newer published; 1 (a version that cannot be had) fails.
    rc, check = cli.run_json(['firmware', 'check'], ok=(0, 100))
    result = dict(firmware_before=check.get('scanner_firmware'),
                  firmware_wanted=check.get('published_firmware'), installed=False)
    if rc == 0 or not check.get('newer_published'):
        module.exit_json(changed=False, **result)
    if module.check_mode:
        module.exit_json(changed=True, **result)
    install(cli, ['firmware', 'update'], result)
    return result


def main():
    argument_spec = dict(
        cabinet=dict(type='path'),
        version=dict(type='str'),
        web=dict(type='bool', default=False),
    )
    argument_spec.update(CLI_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True,
                           required_by=dict(cabinet=('version',)))
    if bool(module.params['cabinet']) == module.params['web']:
        module.fail_json(msg='give either cabinet (with version) or web: true')
    cli = OrvikCli(module)
    try:
        if module.params['cabinet']:
            result = from_cabinet(module, cli)
        else:
            result = from_web(module, cli)
        after = scanner_firmware(cli)
    except CliFailure as failure:
        cli.fail(failure)
    result.update(installed=True, firmware_after=after,
                  power_cycle_needed=firmware_tuple(after) != firmware_tuple(result['firmware_wanted']))
    module.exit_json(changed=True, **result)


if __name__ == '__main__':
    main()
