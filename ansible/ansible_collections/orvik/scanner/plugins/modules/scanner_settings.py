# -*- coding: utf-8 -*-
# Copyright: The Orvik Utilities developers
# MIT License (see LICENSE in the project's root, or /usr/share/doc/orvik-utilities/copyright)
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: scanner_settings
short_description: Set the stored values of an Orvik scanner
description:
  - Brings the values stored in the scanner attached to the host to the ones given (power save,
    rewind speed, and the factory values motor speed, load delay, paper staging and stitch).
  - Reads the scanner's blocks first and writes only the values that differ, each through its
    C(orvik-cli) command; a run that finds every value as given changes nothing.
  - Values left out are not touched.
  - After writing, the blocks are read again; a value the scanner does not hold as written
    fails the task.
version_added: "1.1.0"
author: The Orvik Utilities developers (@orvik-utilities)
options:
  power_save_minutes:
    description:
      - The power-save time in minutes, 2 to 240; power save is switched on with it.
    type: int
  rewind:
    description: The rewind speed.
    type: str
    choices: [slow, fast]
  motor_speed:
    description: The motor speed (factory value).
    type: int
  load_delay_ms:
    description: The load delay, 0 to 5000 milliseconds (factory value).
    type: int
  paper_stage:
    description: The paper stage value (factory value).
    type: int
  paper_end:
    description: The paper end value (factory value).
    type: int
  stitch_600:
    description:
      - The stitch values at 600 dpi (factory values); each group given has five values, each
        below its limit (C(orvik-cli help stitch)). A group left out is not touched.
    type: dict
    suboptions:
      right_left:
        description: The five Right/Left values.
        type: list
        elements: int
      front_back:
        description: The five Front/Back values.
        type: list
        elements: int
  stitch_1200:
    description: The stitch values at 1200 dpi, as I(stitch_600).
    type: dict
    suboptions:
      right_left:
        description: The five Right/Left values.
        type: list
        elements: int
      front_back:
        description: The five Front/Back values.
        type: list
        elements: int
  factory_password:
    description:
      - The password of the factory interface; needed only when a factory value has to be
        written. Without it, a run that has to change a factory value fails before writing
        anything (in check mode too).
      - Handed to C(orvik-cli) on its standard input (C(--password-stdin)), never on a command
        line; keep it in Ansible Vault.
    type: str
notes:
  - Supports check mode (writes nothing, reports what would change) and diff mode (the managed
    values before and after).
extends_documentation_fragment:
  - orvik.scanner.cli
'''

EXAMPLES = r'''
- name: Power save after 30 minutes, fast rewind
  orvik.scanner.scanner_settings:
    power_save_minutes: 30
    rewind: fast

- name: Factory values of the service company
  orvik.scanner.scanner_settings:
    motor_speed: 78000
    load_delay_ms: 1500
    paper_stage: 1000
    paper_end: 1800
    stitch_600:
      right_left: [0, 1, 0, 2, 0]
      front_back: [0, 0, 0, 0, 0]
    factory_password: "{{ vault_orvik_factory_password }}"
'''

RETURN = r'''
changes:
  description: The values that differed, each with C(before) and C(after) (would be, in check mode).
  returned: always
  type: dict
  sample: {power_save_minutes: {before: 15, after: 30}}
settings:
  description: The managed values the scanner holds at the end (before any write in check mode).
  returned: success
  type: dict
commands:
  description: The orvik-cli commands run to write the values (that would run, in check mode).
  returned: always
  type: list
  elements: str
  sample: ["power-save 30", "rewind fast"]
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvik.scanner.plugins.module_utils.orvik_cli import (
    CLI_ARGUMENT_SPEC, CliFailure, OrvikCli, read_blocks, settings_values)

STITCH_SPEC = dict(
    right_left=dict(type='list', elements='int'),
    front_back=dict(type='list', elements='int'),
)

SCALARS = ('power_save_minutes', 'rewind', 'motor_speed', 'load_delay_ms', 'paper_stage',
           'paper_end')
FACTORY = ('motor_speed', 'load_delay_ms', 'paper_stage', 'paper_end', 'stitch_600',
           'stitch_1200')
STITCH_VALUES = 5


def wanted_values(params):
    """The values given, stitch sets with only their groups given."""
    wanted = {}
    for name in SCALARS:
        if params[name] is not None:
            wanted[name] = params[name]
    for name in ('stitch_600', 'stitch_1200'):
        groups = params[name]
        if groups:
            given = dict((group, values) for group, values in groups.items() if values is not None)
            if given:
                wanted[name] = given
    return wanted


def check_ranges(module, wanted):
    """Refuses what the scanner would store otherwise than given, before anything is read."""
    minutes = wanted.get('power_save_minutes')
    if minutes is not None and not 2 <= minutes <= 240:
        module.fail_json(msg='power_save_minutes must be 2 to 240, not %d' % minutes)
    delay = wanted.get('load_delay_ms')
    if delay is not None and not 0 <= delay <= 5000:
        module.fail_json(msg='load_delay_ms must be 0 to 5000, not %d' % delay)
    for name in ('stitch_600', 'stitch_1200'):
        for group, values in wanted.get(name, {}).items():
            if len(values) != STITCH_VALUES:
                module.fail_json(msg='%s.%s needs %d values, not %d'
                                 % (name, group, STITCH_VALUES, len(values)))


def managed(current, wanted):
    """The values given as the scanner holds them (stitch sets with the groups given)."""
    held = {}
    for name, value in wanted.items():
        if name.startswith('stitch_'):
            groups = current.get(name) or {}
            held[name] = dict((group, groups.get(group)) for group in value)
        else:
            held[name] = current.get(name)
    return held


def differences(current, wanted):
    """{name: (before, after)} of every value given that the scanner holds otherwise."""
    held = managed(current, wanted)
    return dict((name, (held[name], value)) for name, value in wanted.items()
                if held[name] != value)


def commands_for(changes):
    """The orvik-cli commands that write the changed values, in a fixed order."""
    commands = []
    for name in ('power_save_minutes', 'rewind', 'motor_speed', 'load_delay_ms', 'paper_stage',
                 'paper_end'):
        if name not in changes:
            continue
        value = changes[name][1]
        commands.append({
            'power_save_minutes': ['power-save', value],
            'rewind': ['rewind', value],
            'motor_speed': ['motor-speed', value],
            'load_delay_ms': ['load-delay', value],
            'paper_stage': ['paper', 'stage', value],
            'paper_end': ['paper', 'end', value],
        }[name])
    for name, dpi in (('stitch_600', '600'), ('stitch_1200', '1200')):
        if name not in changes:
            continue
        line = ['stitch', 'set', '--dpi', dpi]
        after = changes[name][1]
        for group, option in (('right_left', '--right-left'), ('front_back', '--front-back')):
            if group in after:
                line += [option, ','.join(str(v) for v in after[group])]
        commands.append(line)
    return commands


def is_factory(command):
    return command[0] in ('motor-speed', 'load-delay', 'paper', 'stitch')


def main():
    argument_spec = dict(
        power_save_minutes=dict(type='int'),
        rewind=dict(type='str', choices=['slow', 'fast']),
        motor_speed=dict(type='int'),
        load_delay_ms=dict(type='int'),
        paper_stage=dict(type='int'),
        paper_end=dict(type='int'),
        stitch_600=dict(type='dict', options=STITCH_SPEC),
        stitch_1200=dict(type='dict', options=STITCH_SPEC),
        factory_password=dict(type='str', no_log=True),
    )
    argument_spec.update(CLI_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True)
    wanted = wanted_values(module.params)
    check_ranges(module, wanted)
    cli = OrvikCli(module)

    try:
        current = settings_values(read_blocks(cli))
    except CliFailure as failure:
        cli.fail(failure)
    unknown = sorted(name for name in wanted if current.get(name) is None)
    if unknown:
        module.fail_json(msg='the scanner\'s blocks could not be read whole, so %s cannot be '
                         'compared; nothing was written' % ', '.join(unknown))

    changes = differences(current, wanted)
    commands = commands_for(changes)
    password = module.params['factory_password']
    if password is not None and ('\n' in password or '\r' in password):
        # It goes in as one line of standard input; a line break would answer the next question.
        module.fail_json(msg='factory_password must be one line; nothing was written')
    factory = sorted(name for name in changes if name in FACTORY)
    if factory and password is None:
        module.fail_json(msg='factory_password is needed to change %s; nothing was written'
                         % ', '.join(factory),
                         changes=dict((k, dict(before=b, after=a)) for k, (b, a) in changes.items()))

    managed_before = managed(current, wanted)
    managed_after = dict(managed_before)
    managed_after.update((name, values[1]) for name, values in changes.items())
    result = dict(
        changed=bool(changes),
        changes=dict((name, dict(before=b, after=a)) for name, (b, a) in changes.items()),
        commands=[' '.join(str(part) for part in command) for command in commands],
        settings=managed_before,
    )
    if module._diff:
        result['diff'] = dict(before=managed_before, after=managed_after)
    if module.check_mode or not changes:
        module.exit_json(**result)

    for done, command in enumerate(commands):
        try:
            cli.run(command, password=password if is_factory(command) else None)
        except CliFailure as failure:
            # The commands before it did write.
            cli.fail(failure, changes=result['changes'], changed=done > 0)

    # What the scanner holds now is what counts.
    try:
        held = settings_values(read_blocks(cli))
    except CliFailure as failure:
        cli.fail(failure, changes=result['changes'])
    missed = differences(held, wanted)
    result['settings'] = managed(held, wanted)
    if missed:
        module.fail_json(msg='the scanner does not hold what was written: %s' % ', '.join(
            '%s is %s, not %s' % (name, before, after)
            for name, (before, after) in sorted(missed.items())), **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
